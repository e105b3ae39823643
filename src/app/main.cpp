// Placeholder until the login window lands.
int main() { return 0; }
