#pragma once
// The verdict of one design check: an applied value against a permissible one. Equality
// passes; a passing check is flagged when Trunc(100 x applied / permissible), cut towards
// zero, is greater than the flag percentage; a failed check is never also flagged.
enum class TVerdict { Pass, Flag, Fail };

TVerdict CheckVerdict(double applied, double permissible, int FlagIf);
