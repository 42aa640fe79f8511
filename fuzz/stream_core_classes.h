// The streamable classes of core, registered as the application registers them (the two text
// classes of the graphics library left out); a second call changes nothing.
#pragma once
#include "ZArray.h"
#include "ZBag.h"
#include "ZClass.h"
#include "ZColor.h"
#include "ZFile.h"
#include "ZNumber.h"
#include "ZPoint.h"
#include "ZRectangle.h"
#include "ZString.h"

inline void registerStreamClasses() {
    ZClass::registerClassOnce("ZArray", &ZClass::createDefault<ZArray>, 1);
    ZClass::registerClassOnce("ZBag", &ZClass::createDefault<ZBag>, 1);
    ZClass::registerClassOnce("ZColor", &ZClass::createDefault<ZColor>, 1);
    ZClass::registerClassOnce("ZNumber", &ZClass::createDefault<ZNumber>, 1);
    ZClass::registerClassOnce("ZThing", &ZClass::createDefault<ZThing>, 1);
    ZClass::registerClassOnce("ZFile", &ZClass::createDefault<ZFile>, 1);
    ZClass::registerClassOnce("ZPoint", &ZClass::createDefault<ZPoint>, 1);
    ZClass::registerClassOnce("ZRectangle", &ZClass::createDefault<ZRectangle>, 1);
    ZClass::registerClassOnce("ZSize", &ZClass::createDefault<ZSize>, 1);
    ZClass::registerClassOnce("ZString", &ZClass::createDefault<ZString>, 1);
}
