#include "colreg/shell/build_settings.h"

namespace colreg {

bool RussianStart;

}  // namespace colreg
