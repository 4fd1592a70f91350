<form action="" method="post">
    <p>
        <label for="name">Имя</label>
        <input id="name" name="name" type="text" required>
    </p>
    <p>
        <label for="email">Почта</label>
        <input id="email" name="email" type="email" required>
    </p>
    <p>
        <label for="message">Сообщение</label>
        <textarea id="message" name="message" rows="5"></textarea>
    </p>
    <p><button type="submit">Отправить</button></p>
</form>
