// Readable parameterised tests: a case is named by its words, not by its index or its bytes. Give
// each case type a PrintTo too, so that gtest's listing and failure messages show it readably.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qm::test {

// A gtest name from free text: ASCII letters and digits kept, a decimal point spelt "p" (1p5 for
// 1.5), "-" spelt "minus", the side and end marks of terminal texts spelt out, anything else one "_"
// (never two in a row, none at the end).
inline std::string asTestName(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> kSpelt[] = {
        {"-", "minus"}, {"左", "left"}, {"右", "right"}, {"∧", "wedge"}, {"∨", "vee"}};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string name;
    const auto gap = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    while (!text.empty()) {
        const char c = text.front();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c)) {
            name += c;
            text.remove_prefix(1);
            continue;
        }
        if (c == '.' && !name.empty() && isDigit(name.back()) && text.size() > 1 && isDigit(text[1])) {
            name += 'p';
            text.remove_prefix(1);
            continue;
        }
        bool spelt = false;
        for (const auto& [mark, word] : kSpelt) {
            if (text.starts_with(mark)) {
                gap();
                name += word;
                text.remove_prefix(mark.size());
                spelt = true;
                break;
            }
        }
        if (!spelt) {
            gap();
            text.remove_prefix(1);
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Names each case by its `name` field.
struct ByName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return asTestName(info.param.name);
    }
};

// Names each case by what its PrintTo writes.
struct ByPrinted {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return asTestName(testing::PrintToString(info.param));
    }
};

}  // namespace qm::test
