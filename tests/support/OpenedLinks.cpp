#include "support/OpenedLinks.h"

#include "moc_OpenedLinks.cpp"
