#pragma once

#include <QDialog>

class QTextBrowser;

namespace velmora {

class CorpusStore;
struct CorpusProvenance;

// "عن البرنامج": the program version, the open corpus with its provenance
// and figures beside the published ones, Tanzil's notice and the licences.
class TFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);

    // Fills the window from the open corpus; its figures are computed from
    // the loaded tables.
    void showCorpus(const CorpusProvenance &provenance, CorpusStore &store);

    QTextBrowser *TextAbout = nullptr;
};

} // namespace velmora
