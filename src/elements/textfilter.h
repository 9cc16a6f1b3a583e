#ifndef TEXTFILTER_H
#define TEXTFILTER_H
#include <QString>
#endif
