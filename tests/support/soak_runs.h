// The runs of the seeded soak tests: QM_SOAK_SEEDS ("1,2,3,4") and QM_SOAK_STEPS (1000) choose
// others.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qm::test {

// Numbers from a comma-separated environment variable, or the defaults when it is unset or holds
// anything else.
inline QList<quint32> numbersFromEnvironment(const char* name, const QList<quint32>& defaults)
{
    QList<quint32> numbers;
    for (const QString& part : qEnvironmentVariable(name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint32 n = part.trimmed().toUInt(&ok);
        if (!ok)
            return defaults;
        numbers << n;
    }
    return numbers.isEmpty() ? defaults : numbers;
}

inline QList<quint32> soakSeeds() { return numbersFromEnvironment("QM_SOAK_SEEDS", {1, 2, 3, 4}); }
inline int soakSteps() { return int(numbersFromEnvironment("QM_SOAK_STEPS", {1000}).constFirst()); }

}  // namespace qm::test
