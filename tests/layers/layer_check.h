// Reads the layer table of ARCHITECTURE.md and checks every #include and every library link of
// the source folders against it. The repository root is an include path of every library, so
// the compiler would accept any include: this check is what keeps the folders layers.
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

// Every include or link of a table folder that its row does not allow, and every folder with a
// library that the table leaves out, one message each ("canvas/x.cpp:3 includes app/y.h").
std::vector<std::string> violations(const std::filesystem::path& root, const Table& table);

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
