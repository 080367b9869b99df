#pragma once

// A switch or a change between variants as a window shows it: its code word
// ("basmala=count") followed by the sentence of the switch table that says
// what it does, so that a variant string needs no manual to be read.

#include "Switches.h"

#include <QString>
#include <QStringList>

namespace velmora::counting {

// A code word of the variant strings ("basmala=count", "tanzil+hamza=keep")
// as a left-to-right isolate, so that it reads whole inside a right-to-left
// sentence and does not decide the direction of the sentence it opens.
QString leftToRightRun(const QString &text);

// "name=value: sentence" for switch `index` set as in `values`, the
// name=value a left-to-right run.
QString describeSwitch(const SwitchValues &values, int index);

// One line per switch whose value in `values` differs from `defaults`, in
// the order of the switches; empty when none does.
QStringList describeChangedSwitches(const SwitchValues &values, const SwitchValues &defaults);

// One change between two variants as the variant table names it,
// "basmala=count" or "profile=madina", followed by what it means; a text
// that names no switch comes back as it is.
QString describeChange(const QString &change);

} // namespace velmora::counting
