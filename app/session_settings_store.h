// Settings kept in memory for one run: the store the program uses while no persistent
// back end is part of the build, and the tests' store.
#pragma once

#include <QHash>

#include "platform/settings_store.h"

namespace qm {

class SessionSettingsStore final : public SettingsStore {
public:
    QString read(const QString& key, const QString& defaultText = QString()) const override
    {
        return values_.value(key, defaultText);
    }
    bool write(const QString& key, const QString& text) override
    {
        values_.insert(key, text);
        return true;
    }
    bool contains(const QString& key) const { return values_.contains(key); }

private:
    QHash<QString, QString> values_;
};

}  // namespace qm
