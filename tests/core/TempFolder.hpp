// The temporary folder of every test and benchmark lives in tests/support.
#pragma once
#include "support/TempFolder.hpp"
