// The texts the repaint and the tools put into the hint box and the settings panel.
#pragma once

#include <QString>

namespace qm {

inline const QString kCircuitHintsHiddenText = QStringLiteral("已隐藏电路提示，双击提示栏恢复显示。");

// While the circuit hints are hidden (hidden == 1) a text about the circuit as a whole (it names
// "回路", "畅通" or "短接") gives way to kCircuitHintsHiddenText; any other text is kept.
QString filterCircuitHint(int hidden, const QString& text);

// The colour-strip usage text for the current tool ("导线", "注释", "箭头"; any other: the brush).
QString colourStripHint(const QString& currentTool);

// What a lamp's contact boxes say about its state: "断路" burnt, "短路" shorted, else "正常".
QString lampStateText(int state);

// Whether the label of a part of this kind is drawn under a partLabelVisibility text
// ("全部显示", "隐藏电源", "全部隐藏"); an unknown text shows every label.
bool partLabelShown(const QString& kind, const QString& partLabelVisibility);

}  // namespace qm
