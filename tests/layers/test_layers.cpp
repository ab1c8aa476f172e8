/*
 * Tests the layer check against three kinds of input: the recorded build of this project itself,
 * hand-made Build records over a throw-away Tree of files, and a small CMake project that is
 * configured and built with Ninja inside such a tree. Each test writes or reads an ARCHITECTURE.md
 * layer table with readTable. It then compares the reports of tableFaults, violations and
 * roomFaults with the exact strings expected. violations needs both the table and a Build, from
 * readBuild or filled by hand; tableFaults needs only the table, and roomFaults the table and the
 * source tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "layer_check.h"

namespace fs = std::filesystem;
using namespace qm::layers;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// A throw-away tree of small files.
class Tree {
public:
    // The folder name carries the process id, so test programs running at once under one TempDir
    // get separate trees. Every Tree in one process has the same path, so a second Tree alive at
    // the same time would wipe the first's files.
    Tree() : root_(fs::path(::testing::TempDir()) / ("qm-layers-" + std::to_string(::getpid())))
    {
        // Clears what an earlier run with the same process id may have left, so each test starts
        // from an empty tree.
        fs::remove_all(root_);
    }
    // Removes the whole tree, including any build folder a test made inside it.
    ~Tree() { fs::remove_all(root_); }
    void write(const std::string& path, const std::string& text)
    {
        // Creates the missing parent folders first, so a path such as "top/CMakeLists.txt" can be
        // written into an empty tree.
        fs::create_directories((root_ / path).parent_path());
        // The stream is a temporary, so the text is flushed and the file closed by the end of this
        // statement; an existing file is truncated.
        std::ofstream(root_ / path) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// The lines every test table starts with: a title, the Layers heading, and the table's header and
// divider rows. Tests append their own rows after it.
const char* const kTableHead = "# Architecture\n\n## Layers\n| folder | holds | may use |\n|---|---|---|\n";

}  // namespace

// Checks the real project: the table in the source tree and the records in its build folder, whose
// paths and make program come from the string macros QM_SOURCE_ROOT, QM_BUILD_ROOT and
// QM_MAKE_PROGRAM.
TEST(Layers, EveryIncludeAndLinkTheBuildRecordedPointsDownTheTable)
{
    const fs::path root = QM_SOURCE_ROOT;
    const Table table = readTable(root / "ARCHITECTURE.md");
    // A floor of ten rows catches a table that readTable parsed short, which would otherwise let
    // the checks below pass on almost nothing.
    ASSERT_GE(table.mayUse.size(), 10u);
    EXPECT_THAT(tableFaults(table), IsEmpty());
    const Build build = readBuild(QM_BUILD_ROOT, QM_MAKE_PROGRAM);
    // These two asserts stop the test when the build has not been run or recorded, since empty
    // records would make violations report nothing.
    ASSERT_FALSE(build.compiles.empty()) << "no include records in " QM_BUILD_ROOT;
    ASSERT_FALSE(build.targets.empty()) << "no target graph in " QM_BUILD_ROOT "/layers";
    // The third-party rows hold only while the records name the headers of the system's libraries
    // too (-MD, not -MMD), and know whose they are.
    const bool qtWidgetsRead = std::any_of(build.compiles.begin(), build.compiles.end(), [](const Build::Compile& c) {
        return std::any_of(c.files.begin(), c.files.end(), [](const fs::path& f) {
            // generic_string gives forward slashes, so the folder match does not depend on the
            // platform's separator.
            return f.generic_string().find("/QtWidgets/") != std::string::npos;
        });
    });
    EXPECT_TRUE(qtWidgetsRead);
    // Qt6::Widgets must be known with its include folders, or headers under them could not be
    // charged to it.
    const auto widgets = std::find_if(build.imported.begin(), build.imported.end(),
                                      [](const Build::Imported& i) { return i.name == "Qt6::Widgets"; });
    ASSERT_NE(widgets, build.imported.end());
    EXPECT_FALSE(widgets->includes.empty());
    // Only after the record checks above does an empty list here mean the code keeps to the table.
    EXPECT_THAT(violations(root, QM_BUILD_ROOT, build, table), IsEmpty());
    EXPECT_THAT(roomFaults(root, table), IsEmpty());
}

// The records of a small build: the objects with the files the compiler read, in its order, and
// the target graph.
TEST(Layers, UpwardSidewaysAndUnlistedUsesTheBuildRecordedAreEachReported)
{
    Tree tree;
    // top/ may use mid/, low/ and Qt6::Widgets; mid/ may use side/ and low/; side/ only low/; low/
    // only Qt6::Core. The row under the State heading lies outside the layer section and is not
    // counted, as the size check below shows.
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `top/` | the top | `mid/` `low/` `Qt6::Widgets` |\n"
                                      "| `mid/` | in between | `side/` `low/` |\n"
                                      "| `side/` | beside it | `low/` |\n"
                                      "| `low/` | the floor | `Qt6::Core` |\n\n## State\n| `x/` | | `top/` |\n");
    // Each folder gets a CMakeLists.txt so it counts as a folder of the build; extra/ has no table
    // row and is expected to be reported.
    for (const char* folder : {"top", "mid", "side", "low", "tests", "extra"})
        tree.write(std::string(folder) + "/CMakeLists.txt", "");
    const fs::path root = tree.root();
    const fs::path buildRoot = root / "build";
    auto files = [&](std::initializer_list<std::string> paths) {
        std::vector<fs::path> out;
        for (const std::string& path : paths)
            out.push_back(path[0] == '/' ? fs::path(path) : root / path);
        return out;
    };
    Build build;
    // Each entry is an object path relative to the build folder and the files the compiler read
    // for it. Traced for low/a.cpp: top/b.h is reported; top/d.h, which follows it, is not;
    // /q/QtGui/qimage.h is reported as Qt6::Gui's; qstring.h and qtguiglobal.h pass as
    // Qt6::Core's; qcolor.h, read after qimage.h, draws no second report.
    build.compiles = {
        // Side by side through no folder that may use it; the same header through one that may.
        {"top/CMakeFiles/qm_top.dir/b.cpp.o",
         files({"top/b.cpp", "top/b.h", "side/c.h", "low/a.h", "/q/QtWidgets/qwidget.h", "/q/QtGui/qimage.h",
                "/usr/include/stdio.h"})},
        {"top/CMakeFiles/qm_top.dir/f.cpp.o", files({"top/f.cpp", "mid/m.h", "side/c.h", "low/a.h"})},
        // Upward through a file of its own folder; the rest of the upper folder comes with the first. A
        // header in a folder every Qt library shares is any one's.
        {"low/CMakeFiles/qm_low.dir/a.cpp.o",
         files({"low/a.cpp", "low/a.inl", "top/b.h", "top/d.h", "/q/QtCore/qstring.h", "/q/QtGui/qimage.h",
                "/q/QtGui/qcolor.h", "/q/qtguiglobal.h", "/usr/include/gif_lib.h"})},
        // What the build generated is its folder's.
        {"low/CMakeFiles/qm_low.dir/qm_low_autogen/mocs_compilation.cpp.o",
         files({"build/low/qm_low_autogen/mocs_compilation.cpp", "build/low/qm_low_autogen/X/moc_a.cpp", "low/a.h",
                "top/b.h"})},
        {"side/CMakeFiles/qm_side.dir/c.cpp.o", files({"side/c.cpp", "tests/support/fake.h"})},
        {"tests/CMakeFiles/t.dir/t.cpp.o", files({"tests/t.cpp", "top/b.h", "/q/QtGui/qimage.h"})},
    };
    // Objects without a dependency record: the mid/ one is expected to be reported with a request
    // to build first, while the tests/ one appears in no report.
    build.unrecorded = {"mid/CMakeFiles/qm_mid.dir/m.cpp.o", "tests/CMakeFiles/t.dir/u.cpp.o"};
    // The compiler's own folder: stdio.h read by top/b.cpp draws no report, and neither does
    // gif_lib.h read by low/a.cpp, although GIF::GIF lists the same folder.
    build.implicitIncludes = {"/usr/include"};
    // Each entry gives a name, its include folders and the targets it links. top/ may use
    // Qt6::Widgets, which links Qt6::Gui, so qimage.h read by top/b.cpp passes; low/ may use only
    // Qt6::Core, so the same header read by low/a.cpp does not.
    build.imported = {{"Qt6::Core", {"/q/QtCore", "/q"}, {"Threads::Threads"}},
                      {"Qt6::Gui", {"/q/QtGui", "/q"}, {"Qt6::Core"}},
                      {"Qt6::Widgets", {"/q/QtWidgets", "/q"}, {"Qt6::Gui"}},
                      {"GIF::GIF", {"/usr/include"}, {}}};
    // Each link is the linking target's, wherever its command was written.
    build.targets = {
        {"qm_top", "STATIC_LIBRARY", root / "top", {"qm_mid", "qm_low", "qm_side", "Qt6::Widgets"}},
        {"program", "EXECUTABLE", root / "top", {"qm_top"}},
        {"qm_mid", "INTERFACE_LIBRARY", root / "mid", {"qm_side"}},
        {"qm_low", "STATIC_LIBRARY", root / "low", {"Qt6::Core", "Qt6::Widgets", "qm_side"}},
        {"qm_side", "STATIC_LIBRARY", root / "side", {"qm_low"}},
        {"t", "EXECUTABLE", root / "tests", {"qm_top"}},
        {"qm_extra", "STATIC_LIBRARY", root / "extra", {"qm_low"}},
    };

    const Table table = readTable(root / "ARCHITECTURE.md");
    EXPECT_EQ(table.mayUse.size(), 4u);  // only the rows of the layer section
    EXPECT_THAT(tableFaults(table), IsEmpty());
    // UnorderedElementsAre requires exactly these reports in any order. So each use left out, such
    // as tests/t.cpp reading top/b.h, is expected to pass.
    EXPECT_THAT(violations(root, buildRoot, build, table),
                UnorderedElementsAre("top/b.cpp includes side/c.h", "low/a.cpp includes top/b.h",
                                     "low/a.cpp includes /q/QtGui/qimage.h of Qt6::Gui",
                                     "low/qm_low_autogen/mocs_compilation.cpp includes top/b.h",
                                     "side/c.cpp includes tests/support/fake.h",
                                     "mid/CMakeFiles/qm_mid.dir/m.cpp.o has no include record of the compiler: "
                                     "build every target first",
                                     "qm_top (top/) links qm_side (side/)", "qm_low (low/) links Qt6::Widgets",
                                     "qm_low (low/) links qm_side (side/)",
                                     "extra/ builds a library but has no row in the layer table"));
}

// Every spelling the build accepts, in a small project built with the same recording: the check
// reads what the compiler and CMake made of it, not the text.
TEST(Layers, EverySpellingTheBuildAcceptsIsChargedToTheLayerThatUsesIt)
{
    Tree tree;
    // A straight chain: app/ over canvas/ over solver/ over model/.
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `app/` | | `canvas/` `solver/` `model/` |\n"
                                      "| `canvas/` | | `solver/` `model/` |\n| `solver/` | | `model/` |\n"
                                      "| `model/` | | |\n");
    // Pulls in the recording setup from the real source tree. include_directories lets
    // folder-qualified includes such as "model/units.h" resolve. The upper-case link from qm_model
    // to qm_canvas is expected to be reported like any other spelling.
    tree.write("CMakeLists.txt",
               "cmake_minimum_required(VERSION 3.25)\nproject(Small CXX)\n"
               "include(" QM_SOURCE_ROOT
               "/cmake/QmLayers.cmake)\n"
               "include_directories(${PROJECT_SOURCE_DIR})\n"
               "foreach(folder model solver canvas app)\n  add_subdirectory(${folder})\nendforeach()\n"
               "TARGET_LINK_LIBRARIES(qm_model PRIVATE qm_canvas)\n");
    tree.write("model/CMakeLists.txt", "add_library(qm_model STATIC units.cpp)\n");
    tree.write("model/units.cpp", "#include <vector>\nint units() { return 1; }\n");
    // The second call, written in solver/'s file, makes qm_model link qm_solver; it is charged to
    // qm_model, the linking target.
    tree.write("solver/CMakeLists.txt",
               "add_library(qm_solver STATIC solve.cpp)\n"
               "target_link_libraries(qm_solver PUBLIC qm_model)\n"
               "target_link_libraries(qm_model PUBLIC qm_solver)\n");
    tree.write("solver/solve.cpp", "#include \"model/units.h\"\nint solve() { return 1; }\n");
    tree.write("model/units.h", "#pragma once\n");
    // link_libraries before add_library makes qm_canvas link qm_app with no target_link_libraries
    // naming it, and this is reported too.
    tree.write("canvas/CMakeLists.txt", "link_libraries(qm_app)\nadd_library(qm_canvas STATIC drag.cpp hints.cpp)\n");
    // solver/solve.h is allowed. canvas/steps.inl, a file of canvas's own folder, brings in
    // app/application.h, and that is charged to drag.cpp; app/window.h, which comes with it, draws
    // no separate report.
    tree.write("canvas/drag.cpp",
               "#include \"solver/solve.h\"\n#include \"canvas/steps.inl\"\nint drag() { return 1; }\n");
    tree.write("canvas/steps.inl", "#pragma once\n#include \"app/application.h\"\n");
    // The include goes through a macro, so only the compiler's record shows that app/window.h was
    // read.
    tree.write("canvas/hints.cpp", "#define WINDOW \"app/window.h\"\n#include WINDOW\nint hints() { return 1; }\n");
    tree.write("solver/solve.h", "#pragma once\n#include \"model/units.h\"\n");
    // qm_app linking qm_canvas is allowed; the second call, written in app/, makes qm_solver link
    // qm_canvas and is charged to qm_solver.
    tree.write("app/CMakeLists.txt",
               "add_library(qm_app STATIC application.cpp)\n"
               "target_link_libraries(qm_app PRIVATE qm_canvas)\n"
               "target_link_libraries(qm_solver PRIVATE qm_canvas)\n");
    // The same steps.inl that canvas/ is charged for is allowed here, because app/ may use app/
    // headers.
    tree.write("app/application.cpp",
               "#include \"app/application.h\"\n#include \"canvas/steps.inl\"\nint run() { return 1; }\n");
    tree.write("app/application.h", "#pragma once\n#include \"app/window.h\"\n");
    tree.write("app/window.h", "#pragma once\n");
    const fs::path buildRoot = tree.root() / "build";
    // Output of both commands goes to a log in the tree; every path is single-quoted so spaces in
    // the temporary folder do not split arguments.
    const std::string quiet = " > '" + (tree.root() / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(("'" QM_CMAKE "' -S '" + tree.root().string() + "' -B '" + buildRoot.string() +
                           "' -G Ninja -DCMAKE_MAKE_PROGRAM='" QM_MAKE_PROGRAM "'" + quiet)
                              .c_str()),
              0);
    // Builds every target, so each object has its include record before readBuild runs.
    ASSERT_EQ(std::system(("'" QM_MAKE_PROGRAM "' -C '" + buildRoot.string() + "'" + quiet).c_str()), 0);

    const Build build = readBuild(buildRoot, QM_MAKE_PROGRAM);
    EXPECT_THAT(violations(tree.root(), buildRoot, build, readTable(tree.root() / "ARCHITECTURE.md")),
                UnorderedElementsAre(
                    "canvas/drag.cpp includes app/application.h", "canvas/hints.cpp includes app/window.h",
                    "qm_canvas (canvas/) links qm_app (app/)", "qm_model (model/) links qm_solver (solver/)",
                    "qm_model (model/) links qm_canvas (canvas/)", "qm_solver (solver/) links qm_canvas (canvas/)"));
}

TEST(Layers, TableThatGoesRoundOrNamesAnUnknownFolderIsReported)
{
    Tree tree;
    // a/ to b/ to c/ and back to a/ forms a cycle; d/ names nowhere/, which has no row. Qt6::Core
    // in c/'s row draws no report.
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `a/` | | `b/` |\n| `b/` | | `c/` |\n| `c/` | | `a/` `Qt6::Core` |\n"
                                      "| `d/` | | `nowhere/` |\n");
    const Table table = readTable(tree.root() / "ARCHITECTURE.md");
    // The cycle is reported once, starting from a/, and not once for each of its three folders.
    EXPECT_THAT(tableFaults(table), UnorderedElementsAre("d/ may use nowhere/, which the table does not have",
                                                         "the table goes round: a/ -> b/ -> c/ -> a/"));
}

TEST(Layers, PainterOutsidePlatformAndWindowScansOutsideAppAreEachReported)
{
    Tree tree;
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `app/` | | `render/` `platform/` |\n| `render/` | | `platform/` |\n"
                                      "| `platform/` | | `Qt6::Gui` |\n");
    // platform/ may include and use all three classes, so p.cpp draws no report.
    tree.write("platform/p.cpp",
               "#include <QPainter>\n#include <QSvgRenderer>\n#include <QFontDatabase>\n"
               "QPainter painter(&image);\n");
    tree.write("render/r.cpp",
               "#include <QImage>\n#include <QPainter>\n  #  include <QtGui/QPainterPath>\n"
               "#include <QSvgRenderer>\n#include <QFontDatabase>\n"
               "for (QWidget* w : QApplication::topLevelWidgets())\n// not topLevelWidgets() here\n");
    // A comment naming QPainter and an include of a platform/ header draw no report.
    tree.write("render/r.h", "// QPainter is not ours to include\n#include \"platform/painter_free.h\"\n");
    // A platform/ header that includes <QPainter> lets it be used without an include.
    tree.write("render/s.cpp",
               "#include \"platform/canvas.h\"\nQPainter painter(&image);\n"
               "QPainterPath path;  // QSvgRenderer here is a comment\n"
               "log(QStringLiteral(\"QFontDatabase\"));\nauto families = QFontDatabase::families();\n"
               "class MyQPainterLike;\nfor (QWidget* w : qApp->allWidgets())\n");
    // app/ may scan the top-level windows, also with a space before the parentheses, but may not
    // include QPainter.
    tree.write("app/a.cpp", "for (QWidget* w : QApplication::topLevelWidgets ())\n#include <QPainter>\n");

    const Table table = readTable(tree.root() / "ARCHITECTURE.md");
    EXPECT_THAT(roomFaults(tree.root(), table),
                UnorderedElementsAre("render/r.cpp:2 includes <QPainter> outside platform/",
                                     "render/r.cpp:3 includes <QPainterPath> outside platform/",
                                     "render/r.cpp:4 includes <QSvgRenderer> outside platform/",
                                     "render/r.cpp:5 includes <QFontDatabase> outside platform/",
                                     "render/r.cpp:6 scans the top-level windows outside app/",
                                     "render/s.cpp:2 uses QPainter outside platform/",
                                     "render/s.cpp:3 uses QPainterPath outside platform/",
                                     "render/s.cpp:5 uses QFontDatabase outside platform/",
                                     "render/s.cpp:7 scans the top-level windows outside app/",
                                     "app/a.cpp:2 includes <QPainter> outside platform/"));
}

TEST(Layers, LookingUpAnotherFoldersWidgetByNameIsReported)
{
    Tree tree;
    // canvas/ and panel/ share one row, so neither may look up the other's widgets.
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `app/` | | `canvas/` `panel/` |\n| `canvas/` `panel/` | | `Qt6::Widgets` |\n");
    // The panel names its twins and finds them by stem.
    tree.write("panel/sets.cpp",
               "box->setObjectName(QStringLiteral(\"触点位编辑框小\"));\n"
               "twin->setObjectName(\"触点位编辑框大\");\n");
    // panel/ finds its own boxes by the stem plus a suffix, inside its own folder, so there is no
    // report.
    tree.write("panel/steps.cpp", "root->findChild<QWidget*>(QStringLiteral(\"触点位编辑框\") + s);\n");
    // The application names its own tools and finds them, through a wrapper in its header as well;
    // the panel's boxes it does not find by name.
    tree.write("app/window.h", "W* find(const QString& name) const { return client_->findChild<W*>(name); }\n");
    tree.write("app/window.cpp",
               "auto* tool = placed<QRadioButton>(client, \"实物_选择\", r, \"选择\");\n"
               "client->findChild<QLineEdit*>(QStringLiteral(\"触点位编辑框小\"));\n"
               "find<QRadioButton>(QStringLiteral(\"实物_选择\"))->setChecked(true);\n"
               "find<QLineEdit>(QStringLiteral(\"触点位编辑框\") + s)->setText(text);\n"
               "for (const char* stem : {\"触点位编辑框\"})\n"
               "    find<QLineEdit>(QString::fromUtf8(stem) + s)->clear();\n");
    tree.write("canvas/drag.cpp",
               "#include \"canvas/drag.h\"\n"
               "for (const char* size : {\"小\", \"大\"})\n"
               "    client->findChild<QLineEdit*>(QString::fromUtf8(\"触点位编辑框\") + size);\n"
               "auto* radio = client->findChild<QRadioButton*>(\"实物_选择\");  // \"显示画板\"\n"
               "hint(QStringLiteral(\"选择\"));\n");
    // Telling a widget by its name is knowing it by name; the canvas's own names it may compare.
    tree.write("canvas/filter.cpp",
               "pad->setObjectName(QStringLiteral(\"显示画板\"));\n"
               "if (watched->objectName() == QStringLiteral(\"触点位编辑框小\"))\n"
               "if (watched->objectName() == QStringLiteral(\"显示画板\"))\n");
    // Spelling a name where no widget is looked up or compared is no lookup.
    tree.write("canvas/hints.cpp", "hint(QStringLiteral(\"触点位编辑框小\"));\n");

    const Table table = readTable(tree.root() / "ARCHITECTURE.md");
    EXPECT_THAT(roomFaults(tree.root(), table),
                UnorderedElementsAre("canvas/drag.cpp:3 looks up 触点位编辑框, a widget of panel/",
                                     "canvas/drag.cpp:4 looks up 实物_选择, a widget of app/",
                                     "canvas/filter.cpp:2 looks up 触点位编辑框小, a widget of panel/",
                                     "app/window.cpp:2 looks up 触点位编辑框小, a widget of panel/",
                                     "app/window.cpp:4 looks up 触点位编辑框, a widget of panel/",
                                     "app/window.cpp:5 looks up 触点位编辑框, a widget of panel/"));
}
