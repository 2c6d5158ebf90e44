#pragma once
// An access key (Alt and a letter or digit) that no button, label or menu of the window
// takes never reaches a field as typing: in any window of the program, a field that takes
// text (a line, a memo, a spin box, an editable list, a table's cells) ignores it, so that a
// mistyped access key leaves what the field holds as it was.

// Installs the guard once for the whole application.
void InstallAltKeyGuard();
