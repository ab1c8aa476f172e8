// The few desktop services the editors call: message boxes, file dialogs, opening a file
// with the desktop's viewer, and where things are. Each interactive service goes through a
// hook that tests replace, so nothing waits for a person during a test run.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qm {

enum class MessageIcon { None, Information };
enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

struct FileDialogRequest {
    QWidget* parent = nullptr;
    QString title;
    // In the system's own form: "电路实验文件(*.aie)|*.aie", pairs joined by "|".
    QString filter;
    QString startFolder;
};

class DesktopServices {
public:
    using MessageHook = std::function<MessageAnswer(const MessageRequest&)>;
    // Gives the chosen path, or an empty text when the user cancelled. Qt's save dialog adds the
    // extension of a filter that names only one ("*.aie") to a name without it, and asks before
    // a file of that name is replaced.
    using FileDialogHook = std::function<QString(const FileDialogRequest&)>;
    // Gives false when no viewer could be started.
    using ViewerHook = std::function<bool(const QString& path)>;

    // Without hooks every service uses Qt's own dialogs and QDesktopServices.
    DesktopServices();

    MessageAnswer message(const MessageRequest& request) const { return message_(request); }
    QString openFileName(const FileDialogRequest& request) const { return openFile_(request); }
    QString saveFileName(const FileDialogRequest& request) const { return saveFile_(request); }
    bool openWithViewer(const QString& path) const { return viewer_(path); }

    // Shorthands for the two kinds of box the program shows.
    void inform(QWidget* parent, const QString& title, const QString& text) const;
    // An edit refused: titled "提示：", as every refusal of the editors.
    void refuse(QWidget* parent, const QString& text) const;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) const;
    // True when no file has that name or the user agrees to replace it.
    bool mayReplace(QWidget* parent, const QString& path) const;
    // Before work changed since it was last opened, saved or started is discarded: nothing is
    // asked when nothing changed; else save (true only when save() succeeds), discard or cancel.
    // True when the caller may go on.
    bool mayDiscardChanges(QWidget* parent, const QString& text, bool changed, const std::function<bool()>& save) const;

    void setMessageHook(MessageHook hook) { message_ = std::move(hook); }
    void setOpenFileHook(FileDialogHook hook) { openFile_ = std::move(hook); }
    void setSaveFileHook(FileDialogHook hook) { saveFile_ = std::move(hook); }
    void setViewerHook(ViewerHook hook) { viewer_ = std::move(hook); }

private:
    MessageHook message_;
    FileDialogHook openFile_;
    FileDialogHook saveFile_;
    ViewerHook viewer_;
};

// "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif" becomes "图片文件(JPG、BMP、GIF) (*.jpg *.bmp *.gif)";
// several pairs become Qt's ";;"-joined list.
QString qtFileFilter(const QString& systemFilter);

// A file name typed without an extension gets the filter's first one ("图" with "…|*.jpg;*.bmp"
// becomes "图.jpg"); any other name is returned as it is. The save dialog asked about replacing
// the name as typed, so a caller that adds the extension asks about the new name (mayReplace).
QString withFirstExtension(const QString& path, const QString& systemFilter);

// The font families a note may use, sorted, without the desktop's private ones: one plain name per
// family, and the family standing in for "宋体" listed as "宋体", so a note's default face is there.
QStringList fontFamilies();
// The same for a given list of families: a "[foundry]" tag is dropped (Qt tags a family several
// foundries make), each name appears once, and songtiStandIn becomes "宋体".
QStringList noteFontFamilies(const QStringList& families, const QString& songtiStandIn);
// The user's desktop folder, or the home folder when there is none.
QString desktopFolder();
// The folder the program runs from.
QString programFolder();

}  // namespace qm
