// The hand-drawing board window: its controls at their designed places, its tools and parts
// box, and the canvas gestures that edit the board document.
#pragma once

#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "board/board_drawing.h"
#include "board/board_host.h"
#include "board/board_grid.h"
#include "board/board_symbols.h"
#include "model/document.h"
#include "platform/settings_values.h"
#include "render/note_box.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTextCharFormat;
class QTextEdit;
class QMouseEvent;

namespace qm {

class BackImageWidget;
class ScrollingLabel;
class DesktopServices;
class PictureCache;
class PainterCanvas;
class SettingsStore;

// The board's gesture: what a press arms and the moves and the release finish.
struct BoardGestureState {
    QPoint boardPressPoint;
    int boardPressArmed = 0;
    int boardArrowHit = 0;
    int boardNoteHit = 0;
    int boardPartHit = 0;
    QPoint boardGrabPoint;
    int boardDeletedOnPress = 0;
    int boardWireDrawing = 0;
    QPoint boardWireAnchor;
    int boardArrowDrawing = 0;
    QPoint boardArrowEnd;
    int boardArrowDragging = 0;
    int boardNoteDragging = 0;
    int boardPartDragging = 0;
    QPoint boardDragPosition;
    int boardPartDetached = 0;
    int boardPanning = 0;
    QPoint boardPanOffset;
    int boardNoteEditing = 0;
    // One button's gesture at a time on the canvas: each is open from its press (or double click)
    // to its release, and the other button's presses meanwhile do nothing.
    int boardLeftGestureOpen = 0;
    int boardRightGestureOpen = 0;
    // Where the pointer was last during the left gesture (its press, double click or move), in
    // canvas pixels: where the gesture is drawn, and so where its release acts.
    QPoint boardLastMouse;
};

const QStringList& boardCategoryNameTable();
// The kind-counter slot of a placing category, 0 for none.
int boardKindSlot(const QString& category);
QString boardUsageHintText();

class BoardWindow : public QWidget {
public:
    // host outlives the window.
    BoardWindow(BoardDocument& board, BoardHost& host, QWidget* parent = nullptr);
    ~BoardWindow() override;

    BoardDocument& board() { return board_; }
    BoardGestureState& gesture() { return g_; }
    const BoardGrid& grid() const { return grid_; }
    const BoardDisplay& display() const { return display_; }
    BackImageWidget* frontCanvas() const { return front_; }
    const QString& usageHint() const { return boardUsageHint; }

    // Tools and parts box.
    QString boardTool;
    QStringList boardCategoryNames;
    int boardCategoryCount = 0;
    int boardCategoryScroll = 0;
    int boardColour = 0;
    int boardOpen = 0;
    int boardNotMinimised = 0;
    QList<QRadioButton*> boardCategoryButtons;
    // The category buttons' pictures, in the order of boardCategoryNames.
    QList<QImage> boardCategoryPictures;
    BoardSymbolImages boardSymbolImages;
    QString boardUsageHint;

    void drawBoard();
    // The part page: the name box alone (a part renamed), or the selected part's name, category
    // and help.
    void showNameBoxText(const QString& label);
    void showPartPage(const QString& label, const QString& category, const QString& help);
    // A move of a drag: the drawing that stays is kept from the drag's first move.
    void drawBoardDragMove();
    void switchBoardTool(const QString& tool);
    void selectBoardTool();
    void relabelBoardCategoryButtons();
    void layoutBoardPartsBox();
    void onBoardCategoryPaged();
    void pickBoardColour(int colour);
    void applyBoardSettings();

    // Canvas gestures (canvas pixels).
    void onBoardCanvasLeftPressed(int x, int y);
    void onBoardCanvasMouseMoved(int x, int y, bool leftHeld);
    void onBoardCanvasLeftReleased(int x, int y);
    void onBoardCanvasRightPressed();
    void onBoardCanvasLostFocus();
    // A mouse event of the canvas, as Qt delivers it there (its implicit grab brings the moves and
    // releases of a gesture begun on the canvas from anywhere): keeps one button's gesture at a
    // time, ends a left gesture whose release was lost, and passes the rest on to the handlers above.
    void onBoardCanvasMouseEvent(QMouseEvent* event);
    // Ends an open left gesture whose release was lost, as a release off the canvas would.
    void endBoardLeftGesture();
    void onBoardCanvasDoubleClicked(int x, int y);
    // 1: only the "右∨" end is joined; 2: only the "左∧" end; 0: both or neither.
    int rheostatWiringVariant(int partIndex) const;
    // The part page's four labels: turn or mirror the selected symbol about its centre node.
    void transformSelectedBoardPart(int (*transform)(int));
    void finishBoardWire();
    void finishBoardArrow(int x, int y);

    // Queries of the press.
    bool boardGridPointAt(int x, int y, QPoint& node) const;
    int boardPartAt(int x, int y, int skip) const;
    QString boardTerminalAtNode(QPoint node) const;
    int boardArrowAt(int x, int y) const;
    int boardNoteAt(int x, int y) const;
    int isBoardEmpty() const;

    // The note editor and the arrow settings page.
    void commitBoardNoteEdit();
    void openBoardNoteEditor(int x, int y);
    void onBoardNoteTextChanged();
    void setBoardArrowType(int step);
    void setBoardArrowHead(int step);
    void setBoardArrowShaft(int step);
    int boardNoteCharWidth = 0;
    int boardNoteLineHeight = 0;
    QPoint boardNoteCaretPoint;

    // Toolbar commands.
    void undoBoardStep();
    // Empties the board and what shows of it: note editor, name and category boxes, gesture,
    // the part page; then repaints.
    void clearHandDrawing();
    bool saveBoard();
    // 打开 and 开始 first ask about unsaved changes, and do nothing when cancelled; so does closing.
    void openBoard();
    void newBoard();
    // True when the drawing differs from what was last opened, saved or started.
    bool drawingChanged() const;
    // Asks about unsaved changes; true when the caller may go on. Every close of the board comes
    // here: a left gesture still open ends first, so the drawing asked about is the one that stays.
    bool mayDiscardDrawing();
    // What the board shows now counts as unchanged (also once its discarding was agreed).
    void markDrawingUnchanged();
    // Menu toggles of the display settings; key is one of XSDBDJ, XSZFJ, XSSHM, XSPBS.
    void setBoardDisplaySetting(const QString& key, bool on);
    // "一键恢复默认值": names in circles, signs and names shown, slider mark hidden.
    void restoreBoardDefaults();
    void onBoardGridIconDoubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ApplicationWatch;
    // An event anywhere in the application, seen before its receiver: the signs that a gesture's
    // release went elsewhere or was lost (buttonLetGoElsewhere).
    void watchApplicationEvent(QObject* watched, QEvent* event);
    // What a gesture that did not end as it should left behind: a symbol still detached goes back
    // linked as it was, and nothing of a drag stays armed for the next press.
    void forgetStaleDrag();
    void buildControls();
    void buildToolbox();
    void buildPartBox();
    void buildCanvas();
    void buildTabs();
    void buildPartPage(QWidget* page);
    void buildHelpTexts();
    void buildArrowPage(QWidget* page);
    void connectCategoryButton(QRadioButton* b);
    void buildToolbars();
    void checkDisplayItems();
    void onBoardCreated();
    void onBoardResized();
    void onBoardClosed();
    void placeSymbol(int x, int y);
    void pressSelect(int x, int y);
    void pressWire(int x, int y);
    void pressDelete(int x, int y);
    void pressBrush(int x, int y);
    void selectPart(int n);
    void emptyPartBoxes();
    void setTabPage(int page);
    void setHint(const QString& text);
    QString boardPassPhrase() const;
    void uncheckTools();
    void drawRubberBand(int x, int y);
    void drawBoardFrame(bool dragMove);
    void inform(const QString& text);
    // The release of a symbol's drag on the canvas: dropped on the node under the pointer and
    // linked there, one undo step; or back as the drag found it when that would pass a limit of the
    // reader, or when it would land where it was and replace nothing (no undo step then).
    void dropBoardPart(int x, int y);
    // The symbol of the drag goes back linked as it was, with its shape code: the drawing is as the
    // drag found it.
    void putBoardPartBack();
    // The same without the repaint.
    void restoreDraggedPart();
    // The canvas pixel nearest to (x, y).
    QPoint clampedToCanvas(int x, int y) const;
    // Gives symbol n the shape `code`; letGo: its terminals leave their junctions first; relink:
    // it is linked again at its place, unless that would pass a limit of the reader (false).
    bool reshapeBoardPart(int n, int code, bool letGo, bool relink);
    NoteBoxSize measureBoardNote(const QString& text);
    void buildNoteFontPage(QWidget* page);
    void setBoardNoteDefaultFont();
    void toggleBoardNoteFlag(QLabel* value);
    void toggleBoardFontList(QListWidget* list, QLabel* label);
    void chooseBoardFontItem(QListWidget* list, QListWidgetItem* item);
    void onBoardNoteFontChanged();
    void formatBoardNoteText(const QTextCharFormat& format);
    void drawArrowPreview();
    void showWireColour();
    void showColourBarHint();
    // A press on one of the window's own controls; true when it was handled there.
    bool pressedOn(QObject* watched, const QMouseEvent& e);
    bool noteFontClicked(QObject* watched);
    bool toolboxLabelClicked(QObject* watched);
    bool partPageClicked(QObject* watched);
    bool colourBarClicked(QObject* watched, const QMouseEvent& e);
    QString noteEditorText() const;
    void storeArrowSetting(const QString& key);
    SettingsValues& values();
    PictureCache& pictures() { return host_.pictures(); }

    BoardDocument& board_;
    BoardHost& host_;
    BoardGestureState g_;
    // What a part drag changes before its drop: the junctions the part let go of and its shape.
    struct PartDragStart {
        OneBasedList<JunctionNode> junctions;
        int picture = 0;
    };
    std::optional<PartDragStart> partDragStart_;
    std::unique_ptr<ApplicationWatch> applicationWatch_;
    BoardGrid grid_;
    BoardDisplay display_;
    NoteFont noteFont_;
    std::unique_ptr<PainterCanvas> back_;
    // The drawing less the item being dragged, and what it was drawn for.
    struct StillKey {
        int part, note, arrow, noteHit, arrowHit, selected, width, height;
        friend bool operator==(const StillKey&, const StillKey&) = default;
    };
    std::unique_ptr<PainterCanvas> still_;
    StillKey stillKey_{};
    BackImageWidget* front_ = nullptr;
    QWidget* backWidget_ = nullptr;
    QWidget* menuBar_ = nullptr;
    QWidget* toolBar_ = nullptr;
    QRadioButton* selectRadio_ = nullptr;
    QRadioButton* deleteRadio_ = nullptr;
    QRadioButton* wireRadio_ = nullptr;
    QLabel* wireLabel_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* boxBottom_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QList<QWidget*> pages_;
    QList<QLabel*> colourBars_;
    ScrollingLabel* partHelp_ = nullptr;
    QTextEdit* hintBox_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* kindBox_ = nullptr;
    QTextEdit* noteEditor_ = nullptr;
    BackImageWidget* arrowPreview_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QLabel* fontNameLabel_ = nullptr;
    QLabel* fontSizeLabel_ = nullptr;
    QHash<QObject*, QLabel*> fontFlagLabels_;  // item or value label -> value label
    QLineEdit* arrowHeadBox_ = nullptr;
    QLineEdit* arrowShaftBox_ = nullptr;
    QListWidget* fontList_ = nullptr;
    QHash<QObject*, int (*)(int)> turnLabels_;
    QLabel* gridIcon_ = nullptr;
    struct DisplayItem {
        QString key;
        bool on;
        QAction* action;
    };
    QList<DisplayItem> displayItems_;
    QString unchangedText_;
    bool pageShowsUp_ = false;
    bool laidOut_ = false;
};

}  // namespace qm
