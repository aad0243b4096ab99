#pragma once

#include "java/Java.h"

namespace java {

bool callThroughJni(const std::string& className, const std::string& name, const std::string& signature,
                    const Arguments& arguments);

}  // namespace java
