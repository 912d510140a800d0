// The code package that ships with the game, and that a hot update may replace; see docs/launch.md.

extern "C" const char* HotUpdateHelloWorld_Run() { return "Hello from the packaged code"; }
