/*
 * Hands out spreadsheet applications through one replaceable factory slot, and parses A1-style
 * references. An empty slot stands for the xlsx backend, so putting back the previous factory also
 * works when that was the default.
 */
#include "Application.h"

#include "XlsxApplication.h"

#include "platform/services/Error.h"

#include <algorithm>

namespace velmora::spreadsheet {

namespace {

ApplicationFactory &factorySlot()
{
    // A local static exists from its first use, even if another file's static initialiser installs
    // a factory.
    static ApplicationFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<Application> createApplication()
{
    const ApplicationFactory &factory = factorySlot();
    if (!factory)
        return std::make_unique<XlsxApplication>();
    std::unique_ptr<Application> application = factory();
    if (!application)
        throw Error(QStringLiteral("The spreadsheet application could not be started"));
    return application;
}

ApplicationFactory setApplicationFactory(ApplicationFactory factory)
{
    ApplicationFactory previous = std::move(factorySlot());
    factorySlot() = std::move(factory);
    return previous;
}

CellRef parseCellRef(const QString &text)
{
    CellRef ref;
    int i = 0;
    const QString upper = text.toUpper();
    if (i < upper.size() && upper[i] == QLatin1Char('$'))
        ++i;
    qint64 col = 0;
    // Letters are base-26 digits with A = 1: "AJ" gives 1 * 26 + 10 = 36. The clamp stops long
    // runs of letters from overflowing while keeping them above the limit.
    for (; i < upper.size() && upper[i] >= QLatin1Char('A') && upper[i] <= QLatin1Char('Z'); ++i)
        col = std::min<qint64>(col * 26 + (upper[i].unicode() - 'A' + 1), kMaxCols + 1);
    if (i < upper.size() && upper[i] == QLatin1Char('$'))
        ++i;
    bool ok = false;
    const QString digits = upper.mid(i);
    const qint64 row = digits.toLongLong(&ok);
    // The number parser alone would accept a sign, as in "A+5".
    const bool allDigits = !digits.isEmpty()
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !allDigits || col < 1 || col > kMaxCols || row < 1 || row > kMaxRows)
        throw Error(QStringLiteral("\"%1\" is not a cell reference").arg(text));
    ref.row = static_cast<int>(row);
    ref.col = static_cast<int>(col);
    return ref;
}

} // namespace velmora::spreadsheet
