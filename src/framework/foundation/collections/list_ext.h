#pragma once

// Every list helper: walking, searching, converting and ranking, and the random picks and edits.
#include "framework/foundation/collections/list_edits.h"
#include "framework/foundation/collections/list_queries.h"
