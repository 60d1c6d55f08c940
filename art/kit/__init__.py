"""What every family of pictures and sounds is made with."""
