#pragma once
// Files a project being read names outside its own folder (a user text page's file, a
// linked object's file, a project read in by an include line): such a file may be anyone's
// (the engineer's own pictures, letters, the machine's settings), so it is read only after
// the user has agreed, once for the project: the first such file met while the project is
// read puts up one question listing every such file its lines name; the answer holds for
// the rest of the opening. Nobody to answer (headless): No. A file inside the folder, or
// one named while no project is being read (the user's own choice in a dialog), is read as
// before.
#include <string>
#include <vector>

// The project file the user opens: its folder is the project's folder from now on, and no
// question has been answered yet. "" forgets the folder (nothing is then held back).
void BeginProjectFolder(const std::string& projectFile);
// The opening has ended (the lines of its files are all read): from now on a file is
// checked only while a project's lines are read (a paste, an include the user starts).
// Lines of another project read into this one (BeginLinesFromFolder) have ended too.
void EndProjectOpening();
// Lines of another project's items are queued to be read into the open project (items
// added from that project, an item copied there and pasted here): until they are read, a
// file they name is checked against that project's folder, as when that project opens, and
// the question is asked afresh. folder: that project's folder ("" when it has none: its
// lines are then checked against the open project's folder).
void BeginLinesFromFolder(const std::string& folder);
// The project's folder ("" when none is known).
std::string ProjectFolder();
// A project put aside while another was read comes back (that reading refused or
// cancelled): its folder, as ProjectFolder gave it then, is the project's folder again,
// with no question answered and no opening under way.
void PutBackProjectFolder(const std::string& folder);

// A file a project's line names, as it is opened: a relative name lies in the folder of
// the project whose lines are read (the open project's once its opening has ended), never in
// the program's working folder. An absolute name, a Windows one ("C:\\..." or "\\..."), or
// any name while no project folder is known, is kept as it is.
std::string ProjectFileName(const std::string& name);

// Whether path lies outside the project's folder (by where its links lead).
bool OutsideProjectFolder(const std::string& path);
// Whether path, once its links are followed, lies outside folder (and the folders below it).
bool LeadsOutsideFolder(const std::string& path, const std::string& folder);

// The object data file beside a project (found by the project's name): its name lies in the
// project's folder, but a link of that name may lead anywhere (another project's data file).
// One that leads outside the folder its name lies in is a file outside the folder like any
// other: read only after the user agrees (the question of MayReadProjectFile; nobody to
// answer: No), and the answer holds for the project (a page read later, a save) until
// another project opens. A data file that stays inside: true.
bool MayReadDataFile(const std::string& dataFile);
// Whether the user let the project read the data file that leads outside its folder (asks
// nothing).
bool DataFileAgreed(const std::string& dataFile);

// Whether the file path, named by the lines of a project being read, may be read now.
// Inside the folder, no project being read, or a file the readers refuse anyway (missing,
// not an ordinary file, of the running system): true. Outside: asks the user once (the
// question lists the files the queued lines name outside the folder). Yes reads the files
// listed (a file an include brings in later asks again); No holds back every file outside
// the folder for the rest of the opening.
bool MayReadProjectFile(const std::string& path);

// What a page or a message says in place of a file held back.
std::string OutsideFileNote(const std::string& path);

// The files the lines name that lie outside the folder, in order and without repeats:
// the values of user text page, linked object and include lines, and the files a page's
// own text links to (core/text/PageLinks.h; a relative link from the project's folder),
// which a page never reads but the question names all the same. Used for the question's
// list; the check itself is made where each file is read.
std::vector<std::string> OutsideFilesNamed(const std::vector<std::string>& lines);
// A line of the project being opened, as it is taken to be read: a page's own text is kept
// until the opening ends, so that the question names the files its links name however
// early in the project the page stands.
void NoteLineRead(const std::string& line);
