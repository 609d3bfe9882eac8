#include "colreg/shell/build_settings.h"
#include "colreg/shell/shell.h"

int main() {
  colreg::RussianStart = COLREG_RUSSIAN_START != 0;
  return colreg::RunMain();
}
