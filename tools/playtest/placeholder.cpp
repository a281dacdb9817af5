// Does nothing when called: its body is empty.
void PlaytestPlaceholder() {}
