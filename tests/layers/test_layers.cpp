#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    Tree() : root_(fs::path(::testing::TempDir()) / ("qm-layers-" + std::to_string(::getpid())))
    {
        fs::remove_all(root_);
    }
    ~Tree() { fs::remove_all(root_); }
    void write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

const char* const kTableHead = "# Architecture\n\n## Layers\n| folder | holds | may use |\n|---|---|---|\n";

}  // namespace

TEST(Layers, EveryIncludeAndLinkOfTheSourcePointsDownTheTable)
{
    const fs::path root = QM_SOURCE_ROOT;
    const Table table = readTable(root / "ARCHITECTURE.md");
    ASSERT_GE(table.mayUse.size(), 10u);
    EXPECT_THAT(tableFaults(table), IsEmpty());
    EXPECT_THAT(violations(root, table), IsEmpty());
    EXPECT_THAT(roomFaults(root, table), IsEmpty());
}

TEST(Layers, UpwardSidewaysAndUnlistedUsesAreEachReported)
{
    Tree tree;
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `top/` | the top | `low/` `Qt6::Widgets` |\n"
                                      "| `side/` | beside it | `low/` |\n"
                                      "| `low/` | the floor | `Qt6::Core` |\n\n## State\n| `x/` | | `top/` |\n");
    tree.write("top/CMakeLists.txt", "qm_library(qm_top DEPS qm_low qm_side Qt6::Widgets)\n");
    tree.write("top/b.h", "#pragma once\n#include \"low/a.h\"\n");
    // The root is an include path: a folder of the tree is reached in either spelling, a library's
    // folder is not the tree's.
    tree.write("top/b.cpp",
               "#include \"b.h\"\n#include \"side/c.h\"\n  #  include \"low/a.h\"\n#include <QWidget>\n"
               "#include <low/a.h>\n#include <QtCore/QString>\n  #  include <side/c.h>\n");
    tree.write("side/CMakeLists.txt", "qm_library(qm_side DEPS\n  qm_low)\n");
    tree.write("side/c.h", "#pragma once\n");
    tree.write("low/CMakeLists.txt", "qm_library(qm_low DEPS Qt6::Core Qt6::Widgets)\n");
    tree.write("low/a.h", "#pragma once\n#include \"top/b.h\"\n#include <top/b.h>\n");
    tree.write("extra/CMakeLists.txt", "qm_library(qm_extra DEPS qm_low)\n");
    tree.write("build/x/CMakeLists.txt", "qm_library(qm_built)\n");

    const Table table = readTable(tree.root() / "ARCHITECTURE.md");
    EXPECT_EQ(table.mayUse.size(), 3u);  // only the rows of the layer section
    EXPECT_THAT(tableFaults(table), IsEmpty());
    EXPECT_THAT(violations(tree.root(), table),
                UnorderedElementsAre("low/a.h:2 includes top/b.h", "low/a.h:3 includes top/b.h",
                                     "top/b.cpp:2 includes side/c.h", "top/b.cpp:7 includes side/c.h",
                                     "low/CMakeLists.txt links Qt6::Widgets", "top/CMakeLists.txt links qm_side",
                                     "extra/ builds a library but has no row in the layer table"));
}

TEST(Layers, TableThatGoesRoundOrNamesAnUnknownFolderIsReported)
{
    Tree tree;
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `a/` | | `b/` |\n| `b/` | | `c/` |\n| `c/` | | `a/` `Qt6::Core` |\n"
                                      "| `d/` | | `nowhere/` |\n");
    const Table table = readTable(tree.root() / "ARCHITECTURE.md");
    EXPECT_THAT(tableFaults(table), UnorderedElementsAre("d/ may use nowhere/, which the table does not have",
                                                         "the table goes round: a/ -> b/ -> c/ -> a/"));
}

TEST(Layers, PainterOutsidePlatformAndWindowScansOutsideAppAreEachReported)
{
    Tree tree;
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `app/` | | `render/` `platform/` |\n| `render/` | | `platform/` |\n"
                                      "| `platform/` | | `Qt6::Gui` |\n");
    tree.write("platform/p.cpp",
               "#include <QPainter>\n#include <QSvgRenderer>\n#include <QFontDatabase>\n"
               "QPainter painter(&image);\n");
    tree.write("render/r.cpp",
               "#include <QImage>\n#include <QPainter>\n  #  include <QtGui/QPainterPath>\n"
               "#include <QSvgRenderer>\n#include <QFontDatabase>\n"
               "for (QWidget* w : QApplication::topLevelWidgets())\n// not topLevelWidgets() here\n");
    tree.write("render/r.h", "// QPainter is not ours to include\n#include \"platform/painter_free.h\"\n");
    // A platform/ header that includes <QPainter> lets it be used without an include.
    tree.write("render/s.cpp",
               "#include \"platform/canvas.h\"\nQPainter painter(&image);\n"
               "QPainterPath path;  // QSvgRenderer here is a comment\n"
               "log(QStringLiteral(\"QFontDatabase\"));\nauto families = QFontDatabase::families();\n"
               "class MyQPainterLike;\nfor (QWidget* w : qApp->allWidgets())\n");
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
    tree.write("ARCHITECTURE.md", std::string(kTableHead) +
                                      "| `app/` | | `canvas/` `panel/` |\n| `canvas/` `panel/` | | `Qt6::Widgets` |\n");
    // The panel names its twins and finds them by stem.
    tree.write("panel/sets.cpp",
               "box->setObjectName(QStringLiteral(\"触点位编辑框小\"));\n"
               "twin->setObjectName(\"触点位编辑框大\");\n");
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
