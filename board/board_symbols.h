// The 64 board symbol pictures, drawn in code: 58 x 58, white background (white is transparent
// when the board draws them), lead lines on the axis through the picture's centre so that, drawn
// at a symbol's top-left node plus (1, 1), they meet the leads to the side nodes.
#pragma once

#include <QImage>
#include <QList>

namespace qm {

inline constexpr int kBoardSymbolSize = 58;
// Text inside a circle symbol (meters, motor): centred on the picture's middle pixel (the lead
// axis), and kept within this many pixels of it, one short of the ring.
inline constexpr int kBoardCircleCentre = 29;
inline constexpr int kBoardCircleRoom = 10;

// Picture for shape code n at [n - 1], n = 1..64.
using BoardSymbolImages = QList<QImage>;

QImage boardSymbolImage(int code);
BoardSymbolImages makeBoardSymbolImages();

// The picture of a placing category's button: the symbol of `code` at half size beside `name`,
// 77 x 24 like the main window's parts box.
QImage boardCategoryPicture(int code, const QString& name);

}  // namespace qm
