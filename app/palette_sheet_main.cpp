// Draws the parts-box pictures from the apparatus art into one sheet while the program is built:
// drawn at start-up they took a third of it, and they never change.
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "render/pictures.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SHEET\n", argv[0]);
        return 2;
    }
    QSaveFile out(QFile::decodeName(argv[1]));
    const QByteArray bytes = qm::paletteSheetBytes(qm::drawPaletteSheet());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
