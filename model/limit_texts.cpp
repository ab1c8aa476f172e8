/*
 * Words each loader limit in two ways from one table: the phrase a file's message embeds when the
 * file passed it, and the sentence an editor shows when refusing an edit. Both look the limit up
 * by a linear search and fill in its number.
 */
#include "model/limit_texts.h"

namespace qm {

namespace {

struct LimitWording {
    Limit limit;
    const char* passed;  // %1: the number as the text names it
    // Where null, limitRefusal returns an empty text, as it does for a limit missing from the
    // table.
    const char* refused;  // null: no edit meets it
};

// clang-format off
constexpr LimitWording kWordings[] = {
    {Limit::Parts, "元件超过 %1 个", "元件数已达上限 %1 个，不能再添加元件。"},
    {Limit::Wires, "导线超过 %1 条", "导线数已达上限 %1 条，不能再添加导线。"},
    {Limit::Junctions, "连接点超过 %1 个", "连接点数已达上限 %1 个，不能再连接。"},
    {Limit::Notes, "注释超过 %1 条", "注释数已达上限 %1 条，不能再添加注释。"},
    {Limit::Arrows, "箭头超过 %1 个", "箭头数已达上限 %1 个，不能再添加箭头。"},
    {Limit::WirePoints, "一条导线的点超过 %1 个", "一条导线最多 %1 个点，这条导线的点太多，不能添加。"},
    {Limit::JunctionEnds, "一个连接点上相接的导线端和接线端超过 %1 个",
     "一个连接点最多连接 %1 个导线端或接线端，不能再连接。"},
    {Limit::TextLength, "一项文字（元件编号、标签、种类、字体名或导线所接的接线端）超过 %1 字", nullptr},
    {Limit::NoteLength, "一条注释超过 %1 字", nullptr},
    {Limit::AllText, "所有文字合计超过 %1 万字", "所有文字合计已达上限 %1 万字，不能再添加。"},
    {Limit::AllWirePoints, "所有导线的点（手绘中连同连接点上相接的导线端和接线端）合计超过 %1 个",
     "所有导线的点（手绘中连同连接点上相接的导线端和接线端）合计已达上限 %1 个，不能再添加。"},
    {Limit::Serial, "元件编号超过 %1", "元件编号已达上限 %1，不能再添加这种元件。"},
    {Limit::Fields, "一条记录超过 %1 项", nullptr},
    {Limit::WireNumber, "导线编号超过 %1", "导线编号已达上限 %1，不能再添加导线。"},
};
// clang-format on

const LimitWording* wordingOf(Limit which)
{
    for (const LimitWording& w : kWordings)
        if (w.limit == which)
            return &w;
    return nullptr;
}

// All the text is counted in characters and named in ten thousands.
qint64 namedNumber(Limit which) { return which == Limit::AllText ? limitValue(which) / 10'000 : limitValue(which); }

// The phrasing is chosen by a pointer to member, so both functions share one lookup.
QString worded(Limit which, const char* LimitWording::*phrasing)
{
    const LimitWording* w = wordingOf(which);
    if (!w || !(w->*phrasing))
        return QString();
    // The number is the limit's own, except all text, which is named in ten thousands: 1,000,000
    // characters read as 100.
    return QString::fromUtf8(w->*phrasing).arg(namedNumber(which));
}

}  // namespace

QString limitText(Limit which) { return worded(which, &LimitWording::passed); }

QString limitRefusal(Limit which) { return worded(which, &LimitWording::refused); }

}  // namespace qm
