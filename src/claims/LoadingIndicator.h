#pragma once

// The row a tools window shows while its profiles are read on a worker:
// "تحميل النصوص…" and a busy bar. Named "LoadingIndicator"; hidden at first.

class QWidget;

namespace velmora::claims {

QWidget *makeLoadingIndicator();

} // namespace velmora::claims
