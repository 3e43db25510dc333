#include "support/recording_prompts.h"
