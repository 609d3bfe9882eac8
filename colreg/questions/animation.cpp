#include "colreg/questions/questions.h"

namespace colreg {

int16_t AnimStep;
int16_t DrawPage;
int16_t ShowPage;
int16_t SceneX;
int16_t SceneY;
int16_t SceneHeading;
int16_t SceneWake;

}  // namespace colreg
