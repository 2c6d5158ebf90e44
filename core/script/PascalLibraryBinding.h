#pragma once
// The script library bound to the program: the interpreter's standard library with its
// dialogs going to the user messages, its clock to the program's clock and its number
// reading to the user's number format; on top of it the number-to-text routines of the
// program's own formatting module: Format, FormatFloat, FloatToStr, FloatToStrF (with the
// constants ffGeneral .. ffCurrency), and Round through DelphiRound.
#include <functional>
#include <string>
#include <vector>

#include "platform/pascal/lib/PasLibrary.h"

namespace pas {
class Engine;
}

// The library options of the program: ShowMessage and MessageBox through UserMessages,
// Now/Date/Time from the program's clock, StrToFloat with the user's decimal separator,
// reals in Write/WriteLn as FloatToStr writes them. InputQuery has no user-message seam
// yet and answers False. writeTarget: the host's Output list for Write and WriteLn, asked at
// every call (LibraryOptions::writeTarget); empty: the engine's own output.
using ScriptWriteTarget = std::function<std::vector<std::string>*()>;
pas::LibraryOptions ProgramScriptLibraryOptions(ScriptWriteTarget writeTarget = {});

// The whole library with ProgramScriptLibraryOptions, then the formatting routines.
void AddProgramScriptLibrary(pas::Engine& engine, ScriptWriteTarget writeTarget = {});

// Only the formatting routines and Round.
void AddScriptFormatRoutines(pas::Engine& engine);

// The modal result a MessageBox call answers: the Windows flags turned into a task box
// (buttons in the low four bits, icon in the next four; flags naming no known button set,
// as the help's example "mtConfirmation or mbYesNo" does, ask Yes or No).
int ScriptMessageBox(const std::string& text, const std::string& caption, long long flags);
