#pragma once
// The one queue of text lines that feeds the main window's dispatcher: lines of a project
// file being read, pasted or imported items, and the internal "$" commands. It is filled
// here and emptied one line at a time at idle time.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The queue itself. Lines keep their order; the head is the front.
extern std::deque<std::string>* CmdQueue;
// The name of the last file read into the queue by QueueFile.
extern std::string LastQueuedFile;

void CreateQueue();
void FreeQueue();

// Appends s unless it is empty or a comment line (begins with "{").
void QueueAdd(const std::string& s);
// Inserts s at the head, with the same exceptions.
void QueueInsertFirst(const std::string& s);
// Takes s off the tail when it is the last line queued (a line queued for a file that then
// could not be read).
void QueueTakeBackLast(const std::string& s);
// Queues one line of a project file, cut at ";"; returns the number of lines queued.
// Internal commands ("$...", also behind the "#" that defers a line) never come from a
// file: a line that is one is refused with a warning, a piece that is one is dropped.
int QueueLine(const std::string& s);
// Reads a whole project text file (Windows-1252) into the queue through QueueLine.
// Returns false, after telling the user, when the file is missing or unreadable.
bool QueueFile(const std::string& fileName, const std::string& what);
// Takes the head line as read (LineAsRead); '' when empty.
std::string QueuePop();
// A line of a project, of items read or pasted, as every reader takes it: without the
// blanks (core/text/TextHelpers.h: spaces, tabs, vertical tabs, form feeds, no-break spaces
// and the other control characters and Unicode spaces) at either end. A quoted line (a text
// page's) loses only its leading blanks.
std::string LineAsRead(std::string_view s);
void QueuePop(std::string& s);
// Deletes empty lines at the head; returns the number of lines left.
int QueueSkipBlanks();
// Whether any queued line begins with s (case-sensitive).
bool QueueHasPrefix(const std::string& s);
void QueueClear();
std::size_t QueueCount();
// The queued lines that are not empty (each is dispatched; empty lines are skipped).
std::size_t QueueLinesToDispatch();

// Readers of "key = value" lines. ValueText is the field after the first "=", without the
// blanks at either end (a line as read has none at its end): every field is read so.
std::string ValueText(const std::string& line);
// The text after the first "=", exactly as written: a note, which keeps its leading blanks
// as its indent, is read so, and nothing else.
std::string ValueAsWritten(const std::string& line);
// Numbers of a file: "." is the decimal point on every desktop, an earlier version's decimal
// comma reads as the number it was written as (core/text/TypedNumberRead.h).
char ValueFirstChar(const std::string& line);
int ValueInt(const std::string& line);
double ValueFloat(const std::string& line);
