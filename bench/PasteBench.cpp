// The paste window on a long text: 5 MB of verses in one line. A keystroke
// must leave the interface thread at once (the count runs on a worker after
// typing pauses), and the count itself is timed apart.

#include "BenchCommon.h"

#include "paste/PasteCountWindow.h"
#include "paste/PasteEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextCursor>
#include <QTimer>

namespace {

using namespace velmora;

// About 5 MB of UTF-16 text, the basmala again and again, no line break.
QString fiveMegabytesInOneLine()
{
    const QString verse = QStringLiteral("بسم الله الرحمن الرحيم ");
    QString text;
    text.reserve(5 * 1024 * 1024 / 2 + verse.size());
    while (text.size() * 2 < 5 * 1024 * 1024)
        text += verse;
    return text;
}

// Waits until the window shows the counts of its text.
void waitForCount(PasteCountWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &PasteCountWindow::counted, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// One keystroke at the end of the text: the time the interface thread
// spends on it (the edit and the repaint), the count excluded.
void BM_PasteWindowKeystrokeOnFiveMegabytesInOneLine(benchmark::State &state)
{
    PasteCountWindow window(TableAbout{{QStringLiteral("profile"), QStringLiteral("tanzil")}});
    window.show();
    window.setText(fiveMegabytesInOneLine());
    waitForCount(window);
    auto *edit = window.findChild<PasteEdit *>(QStringLiteral("PasteEdit"));
    edit->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        edit->insertPlainText(QStringLiteral("ق"));
        QApplication::processEvents();
    }
    QElapsedTimer count;
    count.start();
    waitForCount(window);
    state.counters["count_after_pause_ms"] = static_cast<double>(count.elapsed());
}
BENCHMARK(BM_PasteWindowKeystrokeOnFiveMegabytesInOneLine)->Unit(benchmark::kMillisecond)->Iterations(20);

// Opening on a clipboard of 5 MB in one line: the window shown with the
// text in its box, the count excluded.
void BM_PasteWindowOpensOnFiveMegabytesInOneLine(benchmark::State &state)
{
    const QString text = fiveMegabytesInOneLine();
    for (auto _ : state) {
        PasteCountWindow window(TableAbout{{QStringLiteral("profile"), QStringLiteral("tanzil")}});
        window.show();
        window.setText(text);
        QApplication::processEvents();
        state.PauseTiming();
        waitForCount(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteWindowOpensOnFiveMegabytesInOneLine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
