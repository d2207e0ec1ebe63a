#pragma once
// The table's vector geometry lives with the 3D controls, whose circular pad measures its marker with
// it; table code keeps including it by this name.
#include "controls3d/VectorOperator.h"
