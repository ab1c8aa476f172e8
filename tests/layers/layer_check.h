// Reads the layer table of ARCHITECTURE.md and checks every #include and every library link of
// the source folders against it, as the build recorded them. The repository root is an include
// path of every library, so the compiler would accept any include: this check is what keeps the
// folders layers.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::layers {

struct Table {
    // Folder ("diagram/drawer") -> the folders and link targets it may use besides itself.
    std::map<std::string, std::set<std::string>> mayUse;
};

// The rows of the "## Layers" table: folders in backticks in the first cell, what they may use in
// backticks in the last. Empty when the document has no such table.
Table readTable(const std::filesystem::path& document);

// Rows that list a folder the table does not have, and uses that go round in a circle (a folder
// that may, through others, use itself), one message each.
std::vector<std::string> tableFaults(const Table& table);

// What the build of the program recorded.
struct Build {
    // One object the compiler made: its source first, then every file it read, in the order the
    // compiler first opened them (an including file comes before what it includes).
    struct Compile {
        std::string object;
        std::vector<std::filesystem::path> files;
    };
    // A target of CMake's graph: its type ("STATIC_LIBRARY"), the folder of the CMakeLists.txt
    // that made it, and every library it links, by target name.
    struct Target {
        std::string name;
        std::string type;
        std::filesystem::path folder;
        std::vector<std::string> links;
    };
    // An imported library ("Qt6::Gui"): the folders its headers are found in, and what it links.
    struct Imported {
        std::string name;
        std::vector<std::filesystem::path> includes;
        std::vector<std::string> links;
    };
    std::vector<Compile> compiles;
    // Objects the build graph makes that the compiler has no up-to-date record of.
    std::vector<std::string> unrecorded;
    std::vector<Target> targets;
    std::vector<Imported> imported;
    // The compiler's own include folders (/usr/include): their headers belong to no library.
    std::vector<std::filesystem::path> implicitIncludes;
};

// Reads the records of a Ninja build folder: the compiler's includes from ninja's deps log and
// CMake's target graph from <build>/layers/ (cmake/QmLayers.cmake). `ninja` is the program to ask.
Build readBuild(const std::filesystem::path& buildRoot, const std::string& ninja);

// Every include and link of a table folder that the table does not allow, and every folder with a
// library that the table leaves out, one message each. Each file is charged to its folder; what
// the build generated, to the folder it was generated for. A project header must be one that a
// folder already read by the same object may use: "canvas/drag.cpp includes app/application.h",
// whether through a macro or through a file drag.cpp includes. A third-party header must belong
// to a library the file's folder reaches down the table ("model/x.cpp includes
// /usr/include/…/QtGui/qimage.h of Qt6::Gui"). A link is charged to the target that links, wherever
// the command is written ("qm_model (model/) links qm_solver (solver/)"). An object of a table
// folder without a record is reported too: the check needs the whole program built.
std::vector<std::string> violations(const std::filesystem::path& root, const std::filesystem::path& buildRoot,
                                    const Build& build, const Table& table);

// What one folder may not do to the others, over the table's folders, one message each:
// - only platform/ talks to QPainter, QSvgRenderer and QFontDatabase: it alone includes them
//   ("render/x.cpp:3 includes <QPainter> outside platform/") or names them in code ("render/x.cpp:7
//   uses QPainter outside platform/"), though a platform/ header may bring them along;
// - only app/, which owns the windows, scans the top-level windows or every widget ("panel/x.cpp:9
//   scans the top-level windows outside app/");
// - a widget is known by name only in the folder that names it: a file that looks widgets up
//   (findChild, findChildren, or a wrapper of them in its own header) or compares a widget's
//   objectName() spells no name that another folder gives a widget and its own folder does not
//   ("app/x.cpp:5 looks up 实物箭刃编辑框, a widget of panel/"). A folder gives the names spelled in
//   its files that call setObjectName or placed<>, outside lookups; a stem of twins that only
//   another folder gives ("实物箭刃编辑框" of "实物箭刃编辑框小") is that folder's, unless this one sets
//   it or lists it in a table row. A name spelled in full where no lookup is (passed to a helper
//   that looks it up later) escapes the check.
std::vector<std::string> roomFaults(const std::filesystem::path& root, const Table& table);

}  // namespace qm::layers
