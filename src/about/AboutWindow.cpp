/*
 * Shows one read-only HTML page in a dialog. The constructor lays out an empty browser;
 * showCorpus() then gathers the facts into an AboutContent, and aboutHtml() turns that into the
 * page.
 */
#include "AboutWindow.h"

#include "AboutText.h"
#include "WindowDirection.h"
#include "corpus/CorpusProvenance.h"
#include "corpus/CorpusStore.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef VELMORA_VERSION
// Must expand to a quoted literal, since QStringLiteral takes it below.
#define VELMORA_VERSION "unknown"
#endif

namespace velmora {

TFormAbout::TFormAbout(QWidget *parent)
    : QDialog(parent)
    , TextAbout(new QTextBrowser(this))
{
    setWindowTitle(tr("عن البرنامج"));
    // Set before showCorpus() runs, which reads it back to choose the page's direction.
    setLayoutDirection(windowDirection(parent));
    resize(760, 640);
    TextAbout->setObjectName(QStringLiteral("TextAbout"));
    // Without this the browser would try to load a clicked web link as its own document.
    TextAbout->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TextAbout);
}

void TFormAbout::showCorpus(const CorpusProvenance &provenance, CorpusStore &store)
{
    AboutContent content;
    content.programVersion = QStringLiteral(VELMORA_VERSION);
    content.provenance = provenance;
    content.figures = corpusFigures(store);
    content.published = publishedFigures(provenance.profileName(), store);
    content.fallbackNotice = bundledTanzilNotice();
    readMorphologyAbout(provenance.folder, content);
    if (store.consistency.inconsistent())
        content.inconsistency = store.consistency.message();
    content.direction = layoutDirection();
    TextAbout->setHtml(aboutHtml(content));
}

} // namespace velmora
