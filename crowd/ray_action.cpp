/*
 * Passes a trigger on to whatever is bound to Action.
 */
#include "crowd/ray_action.h"

void RayAction::ActionEvent() { Action.Invoke(); }
