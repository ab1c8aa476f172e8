/*
 * Forwards reads to the wrapped store and, when a write fails, tells the pupil in a message box
 * over the window parent_ returns, with the store's reason. A failure is not told again if a box
 * is still open, or if it gives the same reason as the last one told within kQuietMs of the
 * previous failure. Any successful write clears both.
 */
#include "app/settings_reports.h"

#include "platform/desktop.h"

namespace qm {

QString settingNotKeptText(const QString& reason)
{
    QString text = QStringLiteral("设置保存失败，这项设置在下次启动时不会保留。");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

ReportingSettingsStore::ReportingSettingsStore(SettingsStore& store, const DesktopServices& desktop,
                                               std::function<QWidget*()> parent)
    : store_(store), desktop_(desktop), parent_(std::move(parent))
{}

QString ReportingSettingsStore::read(const QString& key, const QString& defaultText) const
{
    return store_.read(key, defaultText);
}

bool ReportingSettingsStore::write(const QString& key, const QString& text)
{
    // This is measured before the write, so the quiet window runs from the previous failed write's
    // return and not from this one.
    const bool soonAfterFailure = sinceFailure_.isValid() && sinceFailure_.elapsed() < kQuietMs;
    if (store_.write(key, text)) {
        lastTold_.clear();
        sinceFailure_.invalidate();
        return true;
    }
    const QString reason = store_.lastWriteError();
    if (!telling_ && !(soonAfterFailure && reason == lastTold_)) {
        telling_ = true;
        desktop_.inform(parent_ ? parent_() : nullptr, QStringLiteral("提示"), settingNotKeptText(reason));
        telling_ = false;
        lastTold_ = reason;
    }
    sinceFailure_.start();
    return false;
}

}  // namespace qm
