/*
 * Builds a row of a label and a busy bar without a parent; the caller has to place it in a window,
 * which then owns it, and show it while loading.
 */
#include "LoadingIndicator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace velmora::claims {

QWidget *makeLoadingIndicator()
{
    auto *indicator = new QWidget;
    indicator->setObjectName(QStringLiteral("LoadingIndicator"));
    auto *row = new QHBoxLayout(indicator);
    row->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QProgressBar;
    bar->setRange(0, 0); // busy: the profiles are read as a whole
    row->addWidget(new QLabel(QCoreApplication::translate("LoadingIndicator", "تحميل النصوص…")));
    row->addWidget(bar, 1);
    indicator->hide();
    return indicator;
}

} // namespace velmora::claims
