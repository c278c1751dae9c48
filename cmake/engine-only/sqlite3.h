// Game code reaches this library only through the engine (src/platform).
#error "a game file includes <sqlite3.h>: go through the engine instead"
