#pragma once

/// Makes the quiz's components and records known to content.
void RegisterQuizTypes();
