#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace qm::layers {

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> backticked(const std::string& cell)
{
    std::vector<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        if (!name.empty() && name.back() == '/')
            name.pop_back();
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> out;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '|') {
            out.push_back(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return out;
}

// The library names and link targets of a folder's CMakeLists.txt.
struct Links {
    std::set<std::string> libraries;  // targets the folder defines
    std::vector<std::string> dependencies;  // what they link
};

Links readLinks(const fs::path& cmakeLists)
{
    Links links;
    const std::string text = readText(cmakeLists);
    static const std::regex call(R"((qm_library|add_executable|target_link_libraries)\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::istringstream words((*it)[2].str());
        std::string target, word;
        words >> target;
        const std::string command = (*it)[1];
        if (command != "target_link_libraries")
            links.libraries.insert(target);
        if (command == "add_executable")
            continue;
        while (words >> word) {
            if (word != "DEPS" && word != "PUBLIC" && word != "PRIVATE" && word != "INTERFACE")
                links.dependencies.push_back(word);
        }
    }
    return links;
}

bool isSourceFile(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

// A widget name as the program gives them: it ends in the kind of control (框 box, 标签 label,
// 按钮 button, 画板 canvas, 选择夹 tab set, 调节器 spinner, 工具条 toolbar, 窗口 window), before the
// 小 or 大 of a panel twin, or it is a tool-box radio (实物_…).
bool looksLikeWidgetName(std::string name)
{
    auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (name.rfind("实物_", 0) == 0)
        return true;
    for (const char* twin : {"小", "大"})
        if (endsWith(name, twin))
            name.resize(name.size() - std::string(twin).size());
    for (const char* kind : {"框", "标签", "按钮", "画板", "选择夹", "调节器", "工具条", "窗口"})
        if (endsWith(name, kind))
            return true;
    return false;
}

// The string literals of a line of code, comments left out.
std::vector<std::string> literals(const std::string& line)
{
    std::vector<std::string> found;
    if (std::regex_search(line, std::regex(R"(^\s*#\s*include)")))
        return found;
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    const std::string code = line.substr(0, line.find("//"));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// A name spelled in a lookup stands for a given name itself, or for a stem of it ("触点位编辑框" +
// "小", "小" + "减标签").
bool namesOneOf(const std::string& spelled, const std::set<std::string>& given)
{
    for (const std::string& name : given)
        if (name.find(spelled) == 0 ||
            (name.size() >= spelled.size() && name.compare(name.size() - spelled.size(), spelled.size(), spelled) == 0))
            return true;
    return false;
}

bool givesTwin(const std::set<std::string>& names, const std::string& stem)
{
    for (const std::string& twin : {stem + "小", stem + "大", "小" + stem, "大" + stem})
        if (names.count(twin))
            return true;
    return false;
}

// How closely a spelled name stands for one of the given names: 2 for the name itself or a stem of
// its twins ("实物元件彩条框" of "实物元件彩条框小"), 1 for a part of a name, 0 for none.
int closeness(const std::string& spelled, const std::set<std::string>& given)
{
    if (given.count(spelled) || givesTwin(given, spelled))
        return 2;
    return namesOneOf(spelled, given) ? 1 : 0;
}

// Calls of the functions of a file and its own header that wrap a lookup: `find<QLabel>(` for
// `W* find(const QString& name) const { return root_->findChild<W*>(name); }`.
std::vector<std::regex> lookupWrappers(const fs::path& file)
{
    std::string text = readText(file);
    fs::path header = file;
    header.replace_extension(".h");
    if (header != file && fs::exists(header))
        text += readText(header);
    std::vector<std::regex> calls;
    static const std::regex wrapper(R"((\w+)\s*\([^()]*\)\s*(?:const\s*)?\{\s*return\s+[\w>.-]*findChild)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), wrapper); it != std::sregex_iterator(); ++it)
        calls.emplace_back("\\b" + (*it)[1].str() + R"(\s*(<[^<>]*>)?\s*\()");
    return calls;
}

// A line that looks a widget up or compares a widget's name.
bool looksUpOnLine(const std::string& line, const std::vector<std::regex>& wrapperCalls)
{
    if (line.find("findChild") != std::string::npos || line.find("objectName()") != std::string::npos)
        return true;
    for (const std::regex& call : wrapperCalls)
        if (std::regex_search(line, call))
            return true;
    return false;
}

}  // namespace

Table readTable(const fs::path& document)
{
    Table table;
    std::istringstream text(readText(document));
    std::string line;
    bool inSection = false;
    int row = 0;
    while (std::getline(text, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line.rfind("## Layers", 0) == 0;
            continue;
        }
        if (!inSection || line.rfind("|", 0) != 0)
            continue;
        if (row++ < 2)
            continue;  // the header and its rule
        const std::vector<std::string> c = cells(line);
        if (c.size() < 2)
            continue;
        const std::vector<std::string> uses = backticked(c.back());
        for (const std::string& folder : backticked(c.front()))
            table.mayUse[folder].insert(uses.begin(), uses.end());
    }
    return table;
}

std::vector<std::string> tableFaults(const Table& table)
{
    std::vector<std::string> faults;
    auto isFolder = [](const std::string& name) { return name.find("::") == std::string::npos; };
    for (const auto& [folder, uses] : table.mayUse) {
        for (const std::string& use : uses) {
            if (isFolder(use) && !table.mayUse.count(use))
                faults.push_back(folder + "/ may use " + use + "/, which the table does not have");
        }
    }
    // Depth-first search; a folder met again while still open closes a circle.
    std::map<std::string, int> state;  // 0 new, 1 open, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const std::string& use : table.mayUse.at(folder)) {
            if (!isFolder(use) || !table.mayUse.count(use))
                continue;
            if (state[use] == 1) {
                std::string circle;
                for (const std::string& f : path)
                    circle += f + "/ -> ";
                faults.push_back("the table goes round: " + circle + use + "/");
            } else if (state[use] == 0) {
                visit(use);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& entry : table.mayUse) {
        if (state[entry.first] == 0)
            visit(entry.first);
    }
    return faults;
}

std::vector<std::string> violations(const fs::path& root, const Table& table)
{
    std::vector<std::string> found;
    auto allowed = [&](const std::string& folder, const std::string& use) {
        return use == folder || table.mayUse.at(folder).count(use) > 0;
    };

    // Which folder defines which library, over every folder with a CMakeLists.txt.
    std::map<std::string, std::string> libraryFolder;
    std::map<std::string, Links> folderLinks;
    std::set<std::string> libraryFolders;  // folders that build a library of the program
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0)) {
            it.disable_recursion_pending();
            continue;
        }
        if (name != "CMakeLists.txt" || it->path().parent_path() == root)
            continue;
        const std::string folder = fs::relative(it->path().parent_path(), root).generic_string();
        Links links = readLinks(it->path());
        for (const std::string& library : links.libraries)
            libraryFolder[library] = folder;
        if (readText(it->path()).find("qm_library(") != std::string::npos)
            libraryFolders.insert(folder);
        folderLinks[folder] = std::move(links);
    }
    for (const std::string& folder : libraryFolders) {
        if (!table.mayUse.count(folder))
            found.push_back(folder + "/ builds a library but has no row in the layer table");
    }

    // Either spelling reaches the tree: the root is an include path, so <app/x.h> finds app/x.h. An
    // angle include counts when its folder is one of the tree's; <QtGui/QPainterPath> is not.
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    for (const auto& [folder, uses] : table.mayUse) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) {
            found.push_back(folder + "/ is in the layer table but not in the tree");
            continue;
        }
        for (const std::string& dependency : folderLinks[folder].dependencies) {
            const auto library = libraryFolder.find(dependency);
            const std::string use = library != libraryFolder.end() ? library->second : dependency;
            if (!allowed(folder, use))
                found.push_back(folder + "/CMakeLists.txt links " + dependency);
        }
        std::set<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file() && isSourceFile(entry.path()))
                files.insert(entry.path());
        }
        for (const fs::path& file : files) {
            std::istringstream text(readText(file));
            std::string line;
            for (int number = 1; std::getline(text, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const bool angled = m[2].matched;
                const std::string header = angled ? m[2] : m[1];
                const size_t slash = header.rfind('/');
                if (slash == std::string::npos)
                    continue;  // beside the file itself, or a library's own header
                const std::string used = header.substr(0, slash);
                if (angled && !fs::is_directory(root / used))
                    continue;
                if (!allowed(folder, used))
                    found.push_back(folder + "/" + file.filename().string() + ":" + std::to_string(number) +
                                    " includes " + header);
            }
        }
    }
    return found;
}

std::vector<std::string> roomFaults(const fs::path& root, const Table& table)
{
    std::vector<std::string> found;
    // The widget names each folder gives, from its files that name widgets; those set or listed in a
    // table row, and those spelled otherwise (through a helper of its own, or as a stem).
    std::map<std::string, std::set<std::string>> given;
    std::map<std::string, std::set<std::string>> named;
    for (const auto& entry : table.mayUse) {
        const fs::path dir = root / entry.first;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& file : fs::directory_iterator(dir)) {
            if (!file.is_regular_file() || !isSourceFile(file.path()))
                continue;
            const std::string text = readText(file.path());
            if (text.find("setObjectName(") == std::string::npos && text.find("placed<") == std::string::npos)
                continue;
            const std::vector<std::regex> wrappers = lookupWrappers(file.path());
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                // A lookup or a comparison of a name gives none.
                if (looksUpOnLine(line, wrappers))
                    continue;
                static const std::regex naming(R"(setObjectName\(|placed<|^\s*\{)");
                const bool names = std::regex_search(line, naming);
                for (const std::string& name : literals(line))
                    if (looksLikeWidgetName(name)) {
                        given[entry.first].insert(name);
                        if (names)
                            named[entry.first].insert(name);
                    }
            }
        }
    }
    // A stem spelled in one folder whose twins only another folder gives is the other's: the
    // spelling is there to look them up.
    std::map<std::string, std::set<std::string>> stems;
    for (const auto& [folder, names] : given)
        for (const std::string& name : names) {
            if (named[folder].count(name) || givesTwin(names, name))
                continue;
            for (const auto& [other, otherNames] : given)
                if (other != folder && givesTwin(otherNames, name))
                    stems[folder].insert(name);
        }
    for (const auto& [folder, names] : stems)
        for (const std::string& name : names)
            given[folder].erase(name);
    static const std::regex painterInclude(
        R"re(^\s*#\s*include\s*<(?:\w+/)?(QPainter\w*|QSvgRenderer|QFontDatabase)>)re");
    static const std::regex painterUse(R"(\b(QPainter\w*|QSvgRenderer|QFontDatabase)\b)");
    static const std::regex topLevelScan(R"(\b(topLevelWidgets|topLevelWindows|allWidgets)\s*\()");
    static const std::regex literal(R"re("(?:[^"\\]|\\.)*")re");
    for (const auto& entry : table.mayUse) {
        const std::string& folder = entry.first;
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir))
            continue;
        std::set<fs::path> files;
        for (const auto& file : fs::directory_iterator(dir)) {
            if (file.is_regular_file() && isSourceFile(file.path()))
                files.insert(file.path());
        }
        for (const fs::path& file : files) {
            const std::string where = folder + "/" + file.filename().string() + ":";
            // A file that looks widgets up by name (findChild, findChildren, a wrapper of them in its
            // own header) or tells widgets apart by their name names only its own folder's widgets.
            const std::string text = readText(file);
            const bool looksUp = text.find("findChild") != std::string::npos ||
                                 text.find("objectName()") != std::string::npos || !lookupWrappers(file).empty();
            std::istringstream lines(text);
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                const std::string at = where + std::to_string(number);
                std::smatch m;
                // Comments and texts may name them.
                std::string code = std::regex_replace(line, literal, "\"\"");
                code.resize(std::min(code.size(), code.find("//")));
                if (folder != "platform") {
                    if (std::regex_search(line, m, painterInclude))
                        found.push_back(at + " includes <" + m[1].str() + "> outside platform/");
                    else if (std::regex_search(code, m, painterUse))
                        found.push_back(at + " uses " + m[1].str() + " outside platform/");
                }
                if (folder != "app" && std::regex_search(code, topLevelScan))
                    found.push_back(at + " scans the top-level windows outside app/");
                if (!looksUp)
                    continue;
                for (const std::string& name : literals(line)) {
                    if (!looksLikeWidgetName(name) || namesOneOf(name, given[folder]))
                        continue;
                    std::string owner;  // the folder whose names it stands for most closely
                    int best = 0;
                    for (const auto& [other, names] : given)
                        if (other != folder && closeness(name, names) > best) {
                            best = closeness(name, names);
                            owner = other;
                        }
                    if (best > 0)
                        found.push_back(at + " looks up " + name + ", a widget of " + owner + "/");
                }
            }
        }
    }
    return found;
}

}  // namespace qm::layers
