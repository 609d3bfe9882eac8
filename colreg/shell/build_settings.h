// What the two builds of the test differ in: the English build starts in English with the
// hyphen file set, the Russian build in Russian with the underscore set (and its own wording
// of the English credits line). Each build's main sets it before RunMain.
#pragma once

namespace colreg {

extern bool RussianStart;

}  // namespace colreg
