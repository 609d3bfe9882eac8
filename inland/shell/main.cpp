#include "inland/shell/shell.h"

int main() { return inland::RunMain(); }
