#include "receiver/Signals.h"
