#include "textfilter.h"
