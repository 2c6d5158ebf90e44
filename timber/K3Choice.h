#pragma once
// The load-duration factor K3 of a file's K3 line: one of 1.00, 1.25, 1.50 and 1.75, read
// whole by its declaration (core/model/ItemNumberFields.h), never from one of its digits.

// The choice (0 to 3) of one of the listed values; 0 (1.00, the long-term factor) for any other.
int K3ChoiceOf(double k3);
