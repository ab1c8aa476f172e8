#include "layer_check.h"

#include <algorithm>
#include <cstdio>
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

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// `file` relative to `folder` when it lies inside it, else empty.
fs::path under(const fs::path& file, const fs::path& folder)
{
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return {};
    return relative;
}

// What a command prints; empty when it cannot be run.
std::string runCommand(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        out.append(chunk, n);
    ::pclose(pipe);
    return out;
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

Build readBuild(const fs::path& buildRoot, const std::string& ninja)
{
    Build build;
    const std::string ask = "'" + ninja + "' -C '" + buildRoot.string() + "' -t ";
    std::set<std::string> objects;  // what the build graph makes now, left when the object is gone
    {
        std::istringstream lines(runCommand(ask + "targets all"));
        std::string line;
        while (std::getline(lines, line)) {
            const std::string output = line.substr(0, line.rfind(": "));
            if (output.size() > 2 && output.compare(output.size() - 2, 2, ".o") == 0)
                objects.insert(output);
        }
    }
    std::set<std::string> recorded;
    {
        // "canvas/CMakeFiles/qm_canvas.dir/drag.cpp.o: #deps 3, deps mtime 1 (VALID)", then one
        // indented line for each file read, the source first.
        std::istringstream lines(runCommand(ask + "deps"));
        std::string line;
        Build::Compile* current = nullptr;
        while (std::getline(lines, line)) {
            if (line.rfind("    ", 0) == 0) {
                if (current)
                    current->files.push_back((buildRoot / line.substr(4)).lexically_normal());
                continue;
            }
            current = nullptr;
            const size_t colon = line.find(": #deps");
            if (colon == std::string::npos)
                continue;
            const std::string object = line.substr(0, colon);
            if (!objects.count(object) || line.find("(VALID)") == std::string::npos)
                continue;
            recorded.insert(object);
            current = &build.compiles.emplace_back();
            current->object = object;
        }
    }
    for (const std::string& object : objects)
        if (!recorded.count(object))
            build.unrecorded.push_back(object);

    const fs::path graph = buildRoot / "layers";
    if (fs::is_directory(graph / "targets")) {
        for (const auto& entry : fs::directory_iterator(graph / "targets")) {
            std::istringstream lines(readText(entry.path()));
            Build::Target target;
            std::string folder, link;
            std::getline(lines, target.name);
            std::getline(lines, target.type);
            std::getline(lines, folder);
            target.folder = fs::path(folder).lexically_normal();
            // A link written in another folder's CMakeLists.txt comes between "::@(folder)" marks.
            while (std::getline(lines, link))
                if (!link.empty() && link.rfind("::@", 0) != 0 &&
                    std::find(target.links.begin(), target.links.end(), link) == target.links.end())
                    target.links.push_back(link);
            build.targets.push_back(std::move(target));
        }
    }
    std::istringstream lines(readText(graph / "imported.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() == 2 && fields[0] == "implicit") {
            for (const std::string& folder : split(fields[1], ';'))
                build.implicitIncludes.emplace_back(fs::path(folder).lexically_normal());
        } else if (fields.size() == 4 && fields[0] == "imported") {
            Build::Imported imported{fields[1], {}, {}};
            for (const std::string& folder : split(fields[2], ';'))
                if (!folder.empty() && folder.find("$<") == std::string::npos && !endsWith(folder, "-NOTFOUND"))
                    imported.includes.emplace_back(fs::path(folder).lexically_normal());
            // Only whom it links matters here, so a name inside a generator expression counts.
            static const std::regex name(R"([\w.+-]+::[\w.+-]+)");
            const std::string& links = fields[3];
            for (auto it = std::sregex_iterator(links.begin(), links.end(), name); it != std::sregex_iterator(); ++it)
                imported.links.push_back(it->str());
            build.imported.push_back(std::move(imported));
        }
    }
    return build;
}

std::vector<std::string> violations(const fs::path& root, const fs::path& buildRoot, const Build& build,
                                    const Table& table)
{
    std::vector<std::string> found;
    auto allowed = [&](const std::string& folder, const std::string& use) {
        return use == folder || table.mayUse.at(folder).count(use) > 0;
    };
    for (const auto& entry : table.mayUse)
        if (!fs::is_directory(root / entry.first))
            found.push_back(entry.first + "/ is in the layer table but not in the tree");

    // The table folder a path lies in, the deepest one ("diagram/rules" before "diagram").
    auto tableFolder = [&](const fs::path& relative) -> std::string {
        std::string best;
        const std::string text = relative.generic_string() + "/";
        for (const auto& entry : table.mayUse)
            if (text.rfind(entry.first + "/", 0) == 0 && entry.first.size() > best.size())
                best = entry.first;
        return best;
    };
    // A file of the tree is charged to its folder, a file the build generated (moc) to the folder
    // it was generated for. `where` is how a message names it; `inTree` is set for a file of the
    // tree outside every table folder (tests/).
    struct Place {
        std::string folder;
        std::string where;
        bool inTree = false;
    };
    auto place = [&](const fs::path& file) -> Place {
        const fs::path built = under(file, buildRoot);
        if (!built.empty())
            return {tableFolder(built), built.generic_string(), false};
        const fs::path own = under(file, root);
        if (!own.empty()) {
            const std::string folder = tableFolder(own);
            return {folder, own.generic_string(), folder.empty()};
        }
        return {"", file.generic_string(), false};
    };

    // What each folder reaches down the table, third-party libraries and what they link included.
    std::map<std::string, std::vector<std::string>> importedLinks;
    for (const Build::Imported& imported : build.imported)
        importedLinks[imported.name] = imported.links;
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& entry : table.mayUse) {
        std::set<std::string>& reached = reach[entry.first];
        std::vector<std::string> open{entry.first};
        while (!open.empty()) {
            const std::string use = open.back();
            open.pop_back();
            if (!reached.insert(use).second)
                continue;
            if (table.mayUse.count(use))
                open.insert(open.end(), table.mayUse.at(use).begin(), table.mayUse.at(use).end());
            if (importedLinks.count(use))
                open.insert(open.end(), importedLinks[use].begin(), importedLinks[use].end());
        }
    }
    // The libraries a third-party header belongs to: those with the deepest include folder that
    // holds it, the compiler's own folders left out.
    std::map<fs::path, std::set<std::string>> ownersOf;  // each header is read by many objects
    auto owners = [&](const fs::path& file) -> const std::set<std::string>& {
        const auto known = ownersOf.find(file);
        if (known != ownersOf.end())
            return known->second;
        std::set<std::string>& names = ownersOf[file];
        size_t depth = 0;
        for (const Build::Imported& imported : build.imported)
            for (const fs::path& folder : imported.includes) {
                if (under(file, folder).empty() ||
                    std::find(build.implicitIncludes.begin(), build.implicitIncludes.end(), folder) !=
                        build.implicitIncludes.end())
                    continue;
                const size_t length = folder.generic_string().size();
                if (length > depth)
                    names.clear(), depth = length;
                if (length == depth)
                    names.insert(imported.name);
            }
        return names;
    };

    for (const Build::Compile& compile : build.compiles) {
        if (compile.files.empty())
            continue;
        const Place source = place(compile.files.front());
        if (source.folder.empty())
            continue;
        // Each file was opened by one read before it, so a project header is fine when a folder
        // already read may use it. The first header of a forbidden folder is the one reported.
        std::set<std::string> read{source.folder};
        std::set<std::string> reportedLibraries;
        for (size_t i = 1; i < compile.files.size(); ++i) {
            const Place header = place(compile.files[i]);
            if (header.inTree) {
                found.push_back(source.where + " includes " + header.where);
            } else if (!header.folder.empty()) {
                const bool explained = std::any_of(read.begin(), read.end(), [&](const std::string& folder) {
                    return allowed(folder, header.folder);
                });
                if (!explained)
                    found.push_back(source.where + " includes " + header.where);
                read.insert(header.folder);
            } else if (under(compile.files[i], buildRoot).empty()) {
                const std::set<std::string> libraries = owners(compile.files[i]);
                const bool reached =
                    libraries.empty() || std::any_of(libraries.begin(), libraries.end(), [&](const std::string& name) {
                        return reach[source.folder].count(name) > 0;
                    });
                std::string names;
                for (const std::string& name : libraries)
                    names += (names.empty() ? "" : " ") + name;
                if (!reached && reportedLibraries.insert(names).second)
                    found.push_back(source.where + " includes " + header.where + " of " + names);
            }
        }
    }
    for (const std::string& object : build.unrecorded) {
        const std::string folder = tableFolder(fs::path(object.substr(0, object.find("/CMakeFiles/"))));
        if (!folder.empty())
            found.push_back(object + " has no include record of the compiler: build every target first");
    }

    // Links, charged to the target that links.
    std::map<std::string, std::string> targetFolder;
    for (const Build::Target& target : build.targets)
        targetFolder[target.name] = under(target.folder, root).generic_string();
    std::set<std::string> unlisted;
    for (const Build::Target& target : build.targets) {
        const std::string folder = targetFolder[target.name];
        if (folder.empty() || !table.mayUse.count(folder)) {
            if (!folder.empty() && endsWith(target.type, "_LIBRARY") && unlisted.insert(folder).second)
                found.push_back(folder + "/ builds a library but has no row in the layer table");
            continue;
        }
        for (const std::string& link : target.links) {
            const auto library = targetFolder.find(link);
            const bool ours = library != targetFolder.end() && !library->second.empty();
            if (!allowed(folder, ours ? library->second : link))
                found.push_back(target.name + " (" + folder + "/) links " + link +
                                (ours ? " (" + library->second + "/)" : ""));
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
