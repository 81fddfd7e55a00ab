#include <cstdio>
#include "engine/Log.h"
int main() { engine::Log::Info("nembra"); return 0; }
