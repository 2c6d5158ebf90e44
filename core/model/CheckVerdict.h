#pragma once
// The verdict of one design check of any member: what the check works out (a stress, a
// deflection up or down) against what is permitted. The size of the applied value counts,
// whatever its sign; equality passes; a passing check is flagged when Trunc(100 x |applied| /
// permissible), cut towards zero, is greater than the flag percentage; a failed check is never
// also flagged.
//
// Where nothing is permitted and nothing is applied the percentage is 0/0: the steel checks
// pass such a check unflagged (no flag is worked against a limit of 0), the timber checks work
// the percentage as their sheets do and stop on the invalid operation.
enum class TCheckVerdict { Pass, Flag, Fail };

enum class TZeroPermissible { Passes, InvalidOperation };

TCheckVerdict CheckVerdict(double applied, double permissible, int flagIf,
                           TZeroPermissible zero = TZeroPermissible::Passes);
