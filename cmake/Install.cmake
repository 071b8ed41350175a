# Install rules and packaging for the drill program.
