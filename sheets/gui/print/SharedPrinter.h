#pragma once
// The one printer of the program: the printer set-up chooses it and its page, the print
// commands print on it.
class QPrinter;

QPrinter& SharedPrinter();
